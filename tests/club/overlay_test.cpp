/*
 * Drives the club by taps, orders and direct writes to root, then reads the overlay back from its
 * nodes. Tests that need staff call employ before enter, because the characters are looked up in
 * the club afterwards. Most selection tests then go through select, which brings the camera over,
 * taps the body and locks the characters. The steps share state in root: persoOn holds the
 * selected slot or 0, camWhat what the camera follows, and dialOn the line being spoken. Input and
 * writes take effect as frames run, so a check usually comes after game.frames.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "club/characters/cast.h"
#include "club/characters/character.h"
#include "club/characters/routes.h"
#include "club/overlay/announcements.h"
#include "club/overlay/feedback.h"
#include "club/overlay/interface_layer.h"
#include "club/overlay/scene_overlay.h"
#include "club/overlay/selection_box.h"
#include "club/scene/scene.h"
#include "desktop/typesetter.h"
#include "stage/draw_list.h"
#include "stage/stage.h"
#include "support/running_club.h"
#include "texts/game_texts.h"
#include "texts/language.h"
#include "texts/upper_case.h"
#include "widgets/button.h"
#include "widgets/labels.h"

// The club talks to the player without panels: the staff picked by a tap and their orders, the bubbles on
// the action points, the alerts, the feed, the dialogue box, the banner and the tutorial's arrow.
namespace velmora::club {
namespace {

using shell::Panel;
using shell::Row;
using shell::SceneId;
using shell::StaffType;
using stage::Point;
using texts::Line;

constexpr Row dancer{StaffType::Stripper, 1};
constexpr Row barmaid{StaffType::Barmaid, 1};
constexpr Row bouncer{StaffType::Bouncer, 1};
constexpr Row busboy{StaffType::Busboy, 1};

class Overlay : public testing::RunningClub {
protected:
    // Writes two flags to the record and makes no character, so it has to come before enter;
    // inClub finds the employee afterwards.
    void employ(Row row) {
        userVars.setFlag(key::staff(row), true);
        userVars.setFlag(key::staffShift(row), true);
    }

    // Throws instead of handing back null, so a missing employee fails the test with a message
    // before anything is dereferenced.
    Character& inClub(Row row) {
        Character* employee = employeeAt(root, row);
        if (employee == nullptr) throw std::runtime_error("not in the club");
        return *employee;
    }

    SelectionBox& box() { return *interr(root).gameplay.persoOn; }
    // The character's own point lies at the feet, which is why taps meant for the body aim 60 px
    // higher.
    Point onScreen(const Character& character) { return scene(root).onScreen({character.x, character.y}); }

    // Press and release both happen before a frame has run; the frames that follow give the game
    // time to act on the tap.
    void tapAt(Point point, int frames = 4) {
        root.display.input().press(point);
        root.display.input().release();
        game.frames(frames);
    }
    // Taps the node's origin, so it suits only nodes whose origin lies inside the area that
    // answers a tap.
    void tapNode(const stage::Node& node) { tapAt(node.toStage()); }

    // Puts the given thing at 400, 240 on the screen. Something at 1000, 200 in the scene needs an
    // offset of -600, 40. The followed target is cleared first, since a camera that still follows
    // someone would not stay at this offset, and the 30 frames let the scene travel there.
    void lookAt(SceneId what) {
        root.camWhat = {};
        const Point offset = Point{400, 240} - scene(root).positionOf(what);
        root.cntSx = offset.x;
        root.cntSy = offset.y;
        game.frames(30);
    }

    /// Brings the camera to the character, taps on its body and holds the scene still.
    void select(Character& character) {
        root.camWhat = character.id();
        game.frames(40);
        tapAt(onScreen(character) + Point{0, -60});
        // A failed assertion returns from this helper only: the test counts as failed, but the
        // caller carries on with its next line.
        ASSERT_EQ(root.persoOn, character.slot());
        root.lockCode = shell::Block::Characters;
    }
};

TEST_F(Overlay, ATapSelectsAMemberOfStaffAndATapOnTheFloorLetsGo) {
    employ(dancer);
    enter();
    Character& her = inClub(dancer);
    select(her);
    EXPECT_EQ(root.camWhat, her.id());
    EXPECT_TRUE(box().visible);
    EXPECT_EQ(get("interr.gameplay.persoOn.txx_1"), texts::upperCase(her.persoName));

    // 120 px below her feet is clear of her body, so this tap reaches the floor and releases both
    // the selection and the camera.
    tapAt(onScreen(her) + Point{0, 120});
    EXPECT_EQ(root.persoOn, 0);
    EXPECT_FALSE(root.camWhat);
    EXPECT_FALSE(box().visible);
}

TEST_F(Overlay, APressOfOneFrameOrNearTheEdgeSelectsNobody) {
    employ(dancer);
    enter();
    Character& her = inClub(dancer);
    root.camWhat = her.id();
    game.frames(40);
    const Point body = onScreen(her) + Point{0, -60};
    root.persoClicked = 0;
    root.display.input().press(body);
    // Written between press and release, so the release arrives with a press that already counts
    // as long, without running the frames themselves.
    root.pressedTimer = 20;  // as if held past the frames of the search
    root.display.input().release();
    game.frames(4);
    EXPECT_EQ(root.persoOn, 0);

    // Moves the camera so that she stands 5 px from the left edge, and taps on her there.
    root.lockCode = shell::Block::Characters;
    // The camera must stop following her, or it would bring her back from the edge.
    root.camWhat = {};
    // Moves the scene and the camera's goal by the same amount, leaving nothing to glide towards.
    // If she stands at 320 on the screen, -315 is added and she lands on 5.
    root.cntSx = scene(root).x += 5 - onScreen(her).x;
    root.cntSy = scene(root).y += 300 - onScreen(her).y;
    game.frames(2);
    ASSERT_NEAR(onScreen(her).x, 5, 1);
    const double chest = onScreen(her).y - 60;
    tapAt({5, chest});
    EXPECT_EQ(root.persoOn, 0);
    // She has not moved, and the tap is at the same height. Only the distance from the edge
    // differs: 5 px is refused and 11 px is accepted.
    tapAt({11, chest});
    EXPECT_EQ(root.persoOn, her.slot()) << "6 px further in";
}

TEST_F(Overlay, AnOrderIsWrittenForTheEmployeeWhoThenLetsGoOfTheBoxButNotOfTheCamera) {
    struct Case {
        Row row;
        int button;
        Action ordered;
    };
    const std::array cases{Case{dancer, 1, Action::PoleDance}, Case{dancer, 2, Action::Flirt},
                           Case{barmaid, 1, Action::ServeAtBar}, Case{busboy, 1, Action::FetchLiquor},
                           Case{busboy, 2, Action::PickCleaningJob}};
    for (const Row row : {dancer, barmaid, busboy}) employ(row);
    enter();
    for (const Case& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.row.type) * 10 + each.button);
        // The previous round's select left the characters locked, so the lock is lifted before the
        // next employee is looked up.
        root.lockCode = shell::Block::None;
        Character& employee = inClub(each.row);
        select(employee);
        // With both the current and the coming action cleared, an order found in actionNext can
        // only have come from the button. The frame lets the box take in the change before the
        // tap.
        employee.action = employee.actionNext = Action::None;
        game.frames(1);
        tapNode(box().button(each.button));
        EXPECT_EQ(employee.actionNext, each.ordered);
        EXPECT_EQ(root.persoOn, 0);
        EXPECT_EQ(root.camWhat, employee.id());
    }
}

TEST_F(Overlay, TheBouncerGoesForTheHarasserOnlyWhenHisSlotComesAfterTheFightersAndNeverPatrols) {
    employ(bouncer);
    enter();
    Character& him = inClub(bouncer);
    select(him);
    // The floor census, which finds the troublemakers, waits.
    root.shiftCheckTimer = 1000;
    EXPECT_FALSE(box().button(1).enabled());
    // Both fields hold character slots. 21 comes after 20, so the button sends him to the
    // harasser; with 19 further down, the same button sends him to the fight.
    root.clientArrassing = 21;
    root.clientFighting = 20;
    tapNode(box().button(2));
    EXPECT_EQ(him.actionNext, Action::StopHarasser);

    // The first order closed the box, so he has to be selected again. That takes more than 40
    // frames, hence the census timer is pushed back once more before the slots are written.
    select(him);
    root.shiftCheckTimer = 1000;
    root.clientArrassing = 19;
    tapNode(box().button(2));

    EXPECT_EQ(him.actionNext, Action::StopFight);
}

TEST_F(Overlay, BeforeTheLessonOnOrdersOnlyTheFirstOrderWorksAndATiredEmployeeTakesNone) {
    userVars.setFlag(key::tuto(3), false);
    employ(dancer);
    enter();
    Character& her = inClub(dancer);
    select(her);
    game.frames(1);
    EXPECT_TRUE(box().button(1).enabled());
    for (int number : {2, 3, 4}) EXPECT_FALSE(box().button(number).enabled()) << number;

    userVars.setFlag(key::tuto(3), true);
    // Without energy the two work orders are refused, while button 3, which opens the card, still
    // answers.
    her.energy = 0;
    game.frames(1);
    EXPECT_FALSE(box().button(1).enabled());
    EXPECT_FALSE(box().button(2).enabled());
    EXPECT_TRUE(box().button(3).enabled());
    // The frame is compared as text. Both 2 and 12 sort after 1 that way, so any frame past the
    // first passes.
    EXPECT_GT(get("interr.gameplay.persoOn.clockBoxx.frame"), "1");
}

TEST_F(Overlay, TheCardAndTheOutfitShopOpenForAnEmployeeButNotForOneWhoWasFired) {
    employ(dancer);
    enter();
    Character& her = inClub(dancer);
    select(her);
    // The outfit shop lets go of the selection and remembers her in staffWhoOnCnt, whereas the
    // card opened further down leaves her selected.
    tapNode(box().button(4));
    EXPECT_EQ(panel(root), Panel::OutfitShop);
    EXPECT_EQ(root.staffWhoOnCnt, her.slot());
    EXPECT_EQ(root.persoOn, 0);
    closePanel(root);
    game.frames(5);

    select(her);
    tapNode(box().button(3));
    EXPECT_EQ(panel(root), Panel::EmployeeCard);
    EXPECT_TRUE(root.fromShortCutStaff);
    EXPECT_EQ(root.persoOn, her.slot());
    closePanel(root);
    game.frames(5);
    EXPECT_EQ(root.persoOn, her.slot()) << "the tap that opened the card was the button's, not the floor's";
    EXPECT_EQ(root.camWhat, her.id());

    select(her);
    fireEmployee(root, dancer);
    game.frames(1);
    // Being fired does not remove her at once. Both assertions make sure she is still there and
    // selected, so that the disabled buttons are due to the firing and not to an empty box.
    ASSERT_TRUE(her.present());
    ASSERT_EQ(root.persoOn, her.slot());
    EXPECT_FALSE(box().button(3).enabled());
    EXPECT_FALSE(box().button(4).enabled());
    // Sets the press directly, past the disabled state, so the box itself has to refuse to open a
    // panel for someone who was fired.
    box().button(3).act = box().button(4).act = true;
    game.frames(2);
    EXPECT_EQ(panel(root), Panel::Hud);
}

TEST_F(Overlay, TheBossesCardIsHisOnlyButton) {
    enter();
    Character& boss = scene(root).character(bossSlot);
    // The boss is picked through the same box as the staff, but here button 1 opens his card
    // instead of giving an order.
    select(boss);
    for (int number : {2, 3, 4}) EXPECT_FALSE(box().button(number).visible) << number;
    tapNode(box().button(1));
    EXPECT_EQ(panel(root), Panel::BossCard);
}

TEST_F(Overlay, APressLeftOnAButtonWhileNobodyIsSelectedIsDropped) {
    employ(dancer);
    enter();
    // The press is planted while persoOn is 0 and gets two frames to be dropped. If it survived,
    // it would open the employee card as soon as she is selected.
    box().button(3).act = true;
    game.frames(2);
    Character& her = inClub(dancer);
    select(her);
    game.frames(2);
    EXPECT_EQ(panel(root), Panel::Hud);
    EXPECT_EQ(root.persoOn, her.slot());
}

TEST_F(Overlay, TheSelectionAndTheCameraLetGoWhenTheSelectedSlotEmpties) {
    employ(dancer);
    enter();
    Character& her = inClub(dancer);
    select(her);
    // Empties the slot by hand while it is still selected; a single frame must be enough for root
    // to forget it.
    her.gotoAndStop(Character::emptyFrame);
    game.frames(1);
    EXPECT_EQ(root.persoOn, 0);
    EXPECT_FALSE(root.camWhat);
}

TEST_F(Overlay, TheRingAtTheSelectedFeetIsDrawnUnderHerAndUnderWhatStandsInFrontOfThem) {
    employ(barmaid);
    enter();
    Character& her = inClub(barmaid);
    const stage::Picture* ring = &root.art.picture("overlay/ring");
    // Where in the frame's drawing a node's pictures come: it is drawn alone, as it stands on the stage.
    const auto drawnAt = [](const stage::DrawList& frame, const stage::Node& node) {
        stage::DrawList alone;
        alone.clear();
        {
            // The parent's matrix applies only while this scope lives, and the node adds its own
            // on top when it renders.
            const stage::DrawList::Scope placed(alone, node.parent()->stageMatrix());
            node.render(alone);
        }
        std::vector<std::size_t> found;
        for (std::size_t index = 0; index < frame.items().size(); ++index) {
            const auto* shape = std::get_if<stage::PictureShape>(&frame.items()[index].shape);
            if (shape == nullptr) continue;
            if (std::ranges::any_of(alone.items(), [&](const stage::DrawItem& item) {
                    const auto* own = std::get_if<stage::PictureShape>(&item.shape);
                    return own != nullptr && own->picture == shape->picture;
                }))
                found.push_back(index);
        }
        return found;
    };

    // Behind the first bar her feet are hidden by the counter; beside the second, the kegs stand nearer.
    struct Case {
        int bar;
        const char* behind;
        const char* inFront;
    };
    for (const Case& c : {Case{1, "bar_1_3", "bar_1"}, Case{2, "bar_2", "ob_38"}}) {
        // Ten minutes of serving keep her at the bar well beyond the frames needed for walking
        // there and for the drawing.
        her.start(Action::ServeAtBar, shell::minutes(10), c.bar);
        ASSERT_TRUE(game.until([&] { return her.standsIn(behindBar(c.bar)) && !her.moving; }, 2000)) << c.bar;
        // The selection is written straight to root, so no tap has to find a figure that the
        // counter partly hides.
        root.persoOn = her.slot();
        root.camWhat = her.id();
        game.frames(30);
        ASSERT_TRUE(box().shown());

        stage::DrawList frame;
        frame.clear();
        game.game().render(frame);
        std::vector<std::size_t> rings;
        for (std::size_t index = 0; index < frame.items().size(); ++index) {
            const auto* shape = std::get_if<stage::PictureShape>(&frame.items()[index].shape);
            if (shape != nullptr && shape->picture == ring) rings.push_back(index);
        }
        ASSERT_EQ(rings.size(), 1U) << c.bar;
        const std::vector<std::size_t> behind = drawnAt(frame, *scene(root).child(c.behind));
        const std::vector<std::size_t> inFront = drawnAt(frame, *scene(root).child(c.inFront));
        const std::vector<std::size_t> figure = drawnAt(frame, *her.anims());
        // The checks below read front and back, which are undefined on an empty vector, so a
        // missing picture has to stop the test here.
        ASSERT_FALSE(behind.empty() || inFront.empty() || figure.empty()) << c.bar;
        // A later index is painted over an earlier one. With the back furniture at 10 and 11 and
        // the ring at 12, both her figure and the nearer furniture must start at 13 or later.
        EXPECT_GT(rings.front(), behind.back()) << c.behind;
        EXPECT_LT(rings.front(), figure.front()) << "under her, at bar " << c.bar;
        EXPECT_LT(rings.front(), inFront.front()) << c.inFront;
        // Sending the origin through the item's matrix gives the place on the stage where the ring
        // was put down.
        const Point drawn = frame.items()[rings.front()].state.matrix(Point{});
        EXPECT_NEAR(drawn.x, onScreen(her).x, 0.01) << "at her feet, at bar " << c.bar;
        EXPECT_NEAR(drawn.y, onScreen(her).y, 0.01) << "at her feet, at bar " << c.bar;

        // The same list is cleared and filled again, to show that the ring vanishes with the
        // selection and does not linger at the bar.
        root.persoOn = 0;
        game.frames(2);
        frame.clear();
        game.game().render(frame);
        EXPECT_TRUE(std::ranges::none_of(frame.items(), [&](const stage::DrawItem& item) {
            const auto* shape = std::get_if<stage::PictureShape>(&item.shape);
            return shape != nullptr && shape->picture == ring;
        })) << "with nobody selected";
    }
}

TEST_F(Overlay, AFifthFeedLinePushesOutTheOldestAndAQuietFeedEmptiesFromTheTop) {
    enter();
    const auto line = [this](int number) {
        return get("interr.gameplay.activityBoxx.mc_" + std::to_string(number) + ".txx");
    };
    for (const char* text : {"one", "two", "three", "four", "five"})
        activityGo(root, text, widgets::FeedIcon::Notice);
    // The counter names the next free row, not the number of lines: 5 when all four rows are full,
    // 4 with three lines and 1 when the feed is empty.
    EXPECT_EQ(root.activityNb, 5);
    EXPECT_EQ(line(1), "two");
    EXPECT_EQ(line(3), "four");
    EXPECT_EQ(line(4), "five");

    ASSERT_TRUE(game.until([this] { return root.activityNb == 1; }, 1000));
    for (const char* text : {"six", "seven", "eight"}) activityGo(root, text, widgets::FeedIcon::Notice);
    // 200 ticks at 1.6 a frame, and a frame on which it runs out.
    game.frames(124);
    EXPECT_EQ(root.activityNb, 4);
    // 200 ticks at 1.6 take 125 frames. After 124 the three lines still stand; these three frames
    // go past the end, so "six" leaves and the other two move up a row.
    game.frames(3);
    EXPECT_EQ(root.activityNb, 3);
    EXPECT_EQ(line(1), "seven");
    EXPECT_EQ(line(3), "");
}

TEST_F(Overlay, AnEmptyBarsAlertAnswersATapWithTheBossesTipOnceUntilItCloses) {
    // Set before enter, so the club opens with the first bar already dry and its alert on show.
    userVars[key::beersBar(1)] = 0;
    enter();
    const stage::Node& alert = *game.game().find("interr.gameplay.alert_1").node;
    ASSERT_TRUE(alert.shown());
    // 30 px across and 30 down is about 42 px from the alert's origin, within its reach of 65.
    tapAt(alert.toStage() + Point{30, 30});
    EXPECT_EQ(root.dialOn, Line::TipBarEmpty);

    root.dialOn = Line::None;
    root.alertTimer = 15;
    game.frames(2);
    tapAt(alert.toStage() + Point{100, 0});
    EXPECT_EQ(root.dialOn, Line::None) << "beyond 65 px";

    openPanel(root, Panel::Construction);
    game.frames(20);
    // Aimed at the alert's very origin, so distance cannot be the reason why nothing answers.
    tapAt(alert.toStage());
    EXPECT_EQ(root.dialOn, Line::None) << "in construction mode";
}

TEST_F(Overlay, BubblesFollowTheLessonsAndOpenWhatTheirPointIsFor) {
    enter();
    root.lockCode = shell::Block::TutorialLauncher;
    userVars.setFlag(key::tuto(2), false);
    // Four bubbles serve seven action points, so a bubble is known by its icon and not by its
    // number. A hidden one may be returned too, which is why the caller checks shown separately.
    const auto bubbleOn = [this](widgets::Icon icon) -> widgets::Button* {
        for (int number : oneTo(4)) {
            auto* bubble = dynamic_cast<widgets::Button*>(
                game.game().find("interr.gameplay.actions.mc_" + std::to_string(number)).node);
            if (bubble != nullptr && bubble->iconn() == static_cast<int>(icon)) return bubble;
        }
        return nullptr;
    };
    lookAt(SceneId{SceneId::Binder});
    widgets::Button* binder = bubbleOn(widgets::Icon::Binder);
    ASSERT_NE(binder, nullptr);
    EXPECT_TRUE(binder->shown());
    // While lesson 2 is not done, the three remaining bubbles must stay hidden.
    for (int number : oneTo(4)) {
        const stage::Node& other =
            *game.game().find("interr.gameplay.actions.mc_" + std::to_string(number)).node;
        if (&other != binder) {
            EXPECT_FALSE(other.shown()) << number;
        }
    }
    tapNode(*binder);
    EXPECT_EQ(panel(root), Panel::Roster);
    EXPECT_TRUE(root.pausedd);
}

TEST_F(Overlay, EachOfTheSevenActionPointsGetsABubbleInViewThatLeadsWhereItShould) {
    struct Point_ {
        widgets::Icon icon;
        Panel panel;
    };
    // The order is that of root.actionsWhat, whose numbers start at 1: point 3 is looked up as
    // entry 2. Panel::None marks the door, which leads to another place and opens no panel.
    const std::array points{Point_{widgets::Icon::Binder, Panel::Roster},
                            Point_{widgets::Icon::Office, Panel::Office},
                            Point_{widgets::Icon::Safe, Panel::Safe},
                            Point_{widgets::Icon::Trophy, Panel::Achievements},
                            Point_{widgets::Icon::Liquor, Panel::LiquorStock},
                            Point_{widgets::Icon::Construction, Panel::Construction},
                            Point_{widgets::Icon::Door, Panel::None}};
    enter();
    root.lockCode = shell::Block::TutorialLauncher;
    for (int point : oneTo(shell::actionPointCount)) {
        SCOPED_TRACE(point);
        lookAt(root.actionsWhat[point]);
        widgets::Button* bubble = nullptr;
        for (int number : oneTo(4)) {
            auto* each = dynamic_cast<widgets::Button*>(
                game.game().find("interr.gameplay.actions.mc_" + std::to_string(number)).node);
            if (each->iconn() == static_cast<int>(points[point - 1].icon) && each->shown()) bubble = each;
        }
        ASSERT_NE(bubble, nullptr);
        tapNode(*bubble);
        // The door has nothing to close, so the clean-up is skipped. It is last in the table, and
        // no later point is tested with a departure already under way.
        if (points[point - 1].panel == Panel::None) {
            EXPECT_EQ(root.gotoPlace, shell::Place::SubMenu);
            continue;
        }
        EXPECT_EQ(panel(root), points[point - 1].panel);
        // Cleared by hand before closing, so that the construction point leaves no building mode
        // behind for the point after it.
        root.constructionOn = false;
        closePanel(root);
        game.frames(25);
    }
}

TEST_F(Overlay, TheExitDoorIsShutUntilTheLessonOnOrdersIsDone) {
    userVars.setFlag(key::tuto(3), false);
    enter();
    lookAt(SceneId{SceneId::Depth, 1});
    for (int number : oneTo(4)) {
        auto& bubble = *dynamic_cast<widgets::Button*>(
            game.game().find("interr.gameplay.actions.mc_" + std::to_string(number)).node);
        if (bubble.iconn() != static_cast<int>(widgets::Icon::Door)) continue;
        EXPECT_FALSE(bubble.enabled());
        tapNode(bubble);
        EXPECT_EQ(root.gotoPlace, shell::Place::Club);
        // Returning here is how the test passes; the failure after the loop is reached only if
        // none of the four bubbles carries the door.
        return;
    }
    FAIL() << "no bubble on the exit";
}

TEST_F(Overlay, TheDialogueButtonFollowsAConversationToItsEndAndActsOnItsLines) {
    enter();
    dialGo(root, Line::FirstVisit1);
    game.frames(20);
    const stage::Node& next = *game.game().find("interr.dial.mc_1").node;
    tapNode(next);
    // The lines of one conversation are numbered in a row, so the next button moves to the current
    // line plus one.
    EXPECT_EQ(root.dialOn, Line::FirstVisit1 + 1);

    Character& celebrity = scene(root).character(celebritySlot);
    // Given energy first, so the zero found after the last line is clearly the work of that line.
    celebrity.energy = 500;
    dialGo(root, Line::FirstVisit8);
    tapNode(next);
    EXPECT_EQ(celebrity.energy, 0);
    EXPECT_EQ(root.dialOn, Line::None);

    dialGo(root, Line::OfficerDemand);
    game.frames(20);
    tapNode(next);
    EXPECT_EQ(panel(root), Panel::PoliceBill);
    EXPECT_TRUE(root.pausedd);
}

/// Arabic starts its lines where English ends them, next to the button.
TEST_F(Overlay, EveryLineKeepsItsRoomFromTheNextButtonWhicheverWayItIsRead) {
    enter();
    desktop::Typesetter typesetter;
    const stage::Rect next =
        dynamic_cast<widgets::Button&>(*game.game().find("interr.dial.mc_1").node).face().stageBounds();
    for (const texts::Language language : texts::allLanguages) {
        // The language is switched before dialGo fills the box, and the same language is passed to
        // the typesetter for measuring.
        root.langue = language;
        double closest = 800;
        for (int line = 1; line <= texts::lineCount; ++line) {
            if (root.txx.line(language, static_cast<Line>(line)).empty()) continue;
            dialGo(root, static_cast<Line>(line));
            const auto& text =
                dynamic_cast<const stage::TextField&>(*game.game().find("interr.dial.boxx_1.txx").node);
            // Measures the ink of the letters and not the field around them, since a field can be
            // wider than its text.
            const desktop::TextFit fit = typesetter.measure(text.block(), texts::languageCode(language));
            // Keeps the narrowest gap over all lines of a language. With the button starting at
            // 700 and the ink ending at 650, the gap is 50.
            closest = std::min(closest, next.x - text.stageMatrix()(fit.ink).right());
        }
        // The button's ring and the letters' own overhang take a pixel or two of it.
        EXPECT_GE(closest, DialogueBox::textToNext - 2) << texts::languageCode(language);
    }
}

TEST_F(Overlay, ATapOnTheDialogueButtonIsNoTapOnTheFloor) {
    employ(dancer);
    enter();
    Character& her = inClub(dancer);
    select(her);
    const stage::Node& next = *game.game().find("interr.dial.mc_1").node;
    dialGo(root, Line::TipNobodyDancing);
    game.frames(20);
    tapNode(next);
    EXPECT_EQ(root.dialOn, Line::None);
    // The button lies over the scene, so a tap that also reached the floor would have cleared the
    // selection and the camera.
    EXPECT_EQ(root.persoOn, her.slot());
    EXPECT_EQ(root.camWhat, her.id());

    // The celebrity's conversations turn the camera to the boss, and it stays there from line to line.
    dialGo(root, Line::FirstVisit1);
    game.frames(20);
    tapNode(next);
    EXPECT_EQ(root.dialOn, Line::FirstVisit1 + 1);
    EXPECT_EQ(root.camWhat, SceneId::character(bossSlot));

    // A press on the box itself, beside its button, goes to the box alone too.
    tapAt(interr(root).dial.toStage({300, -60}));
    EXPECT_EQ(root.camWhat, SceneId::character(bossSlot));
}

TEST_F(Overlay, TheBannerComesInBelowTheFullFeedAndWaitsHiddenThroughConstructionMode) {
    enter();
    root.lockCode = shell::Block::Achievements;
    for (const char* text : {"one", "two", "three", "four", "five"})
        activityGo(root, text, widgets::FeedIcon::Notice);
    root.achiv = 3;
    root.achivTimer = 240;
    const AchievementBanner& banner = interr(root).achivs;
    const stage::Node& feed = *interr(root).gameplay.activityBoxx;
    // Checked on each frame of the entrance, because a banner that ends in the right place could
    // still cross the feed on its way.
    for (int frame = 0; frame < 40; ++frame) {
        game.frames(1);
        const stage::Rect card = banner.card();
        // The feed may be clipped by a mask given in its own coordinates. Only the part of a row
        // inside that window can be seen, so only that part may not be covered.
        const stage::Rect window = feed.mask ? feed.stageMatrix()(*feed.mask) : stage::stageRect;
        for (int line : oneTo(4)) {
            const stage::Rect strip = feed.asClip()->child("mc_" + std::to_string(line))->stageBounds();
            ASSERT_TRUE(card.intersected(strip.intersected(window)).empty())
                << "line " << line << " on frame " << frame;
        }
    }
    ASSERT_TRUE(banner.shown());

    openPanel(root, Panel::Construction);
    // Far more frames than the banner needs to run out, as the 200 at the end show, so its clock
    // must have stood still meanwhile.
    game.frames(400);
    EXPECT_FALSE(banner.shown());
    openPanel(root, Panel::Hud);
    game.frames(2);
    EXPECT_TRUE(banner.shown()) << "it has time left to show";
    game.frames(200);
    EXPECT_FALSE(banner.shown());
}

TEST_F(Overlay, TheBannerAnnouncesAnAchievementOnceAndLeaves) {
    enter();
    root.lockCode = shell::Block::Achievements;
    root.achiv = 3;
    root.achivTimer = 240;
    game.frames(20);
    EXPECT_EQ(userVars[key::ac(3)], 2);
    // The request is already back at 0 while the banner is still up. The 2 in the record marks the
    // achievement as announced, so it is not announced again.
    EXPECT_EQ(root.achiv, 0);
    EXPECT_TRUE(interr(root).achivs.shown());
    EXPECT_EQ(get("interr.achivs.txx_2"), texts::upperCase(root.txx.achievement(root.langue, 3)));
    EXPECT_EQ(get("interr.achivs.confetti.frame"), "2");
    EXPECT_TRUE(game.game().find("interr.achivs.confetti").node->shown());
    game.frames(200);
    EXPECT_FALSE(interr(root).achivs.shown());
    EXPECT_EQ(get("interr.achivs.confetti.frame"), "1");
}

TEST_F(Overlay, ThePointerStopsAtTheEdgeAndTurnsTowardsATargetOffScreen) {
    enter();
    game.frames(40);
    root.arrow = SceneId::character(bossSlot);
    const Point boss = onScreen(scene(root).character(bossSlot));
    // The adjustment is added to the target's place: with the boss at 420 on the screen it is
    // -720, and the arrow aims at -300, far off to the left.
    root.arrowAdjustX = -300 - boss.x;
    root.arrowAdjustY = 240 - boss.y;
    game.frames(2);
    const stage::Node& arrow = *interr(root).gameplay.arrow;
    EXPECT_EQ(arrow.x, 50);
    EXPECT_EQ(get("interr.gameplay.arrow.frame"), "21");
    // Comparing the cosine accepts both 180 and -180 degrees, which turn the arrow the same way.
    EXPECT_NEAR(std::cos(arrow.rotation * std::numbers::pi / 180), -1, 1e-6);

    root.arrow = {};
    game.frames(1);
    EXPECT_FALSE(arrow.shown());
    // The adjustment goes with the target, so the next thing pointed at does not inherit this
    // offset.
    EXPECT_EQ(root.arrowAdjustX, 0);
}

}  // namespace
}  // namespace velmora::club
