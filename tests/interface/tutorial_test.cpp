/*
 * Checks the tutorial at three depths: whole evenings played from a new game, single steps brought
 * on in a running club, and the placing of messages and pointer. A step keeps its state in
 * userVars under key::tuto: 1 is pending, 2 is done, and higher values mean that it is under way.
 * Tests of a single step seed the incident, make the step pending, wait until club::tutorialStep()
 * names it, then open the panels a player would open. The geometry tests compare stage rectangles,
 * where an empty one overlaps nothing, so a message that has to be there is asserted separately.
 */
#include <gmock/gmock.h>

#include "club/characters/character.h"
#include "club/overlay/announcements.h"
#include "club/overlay/feedback.h"
#include "club/overlay/interface_layer.h"
#include "club/overlay/scene_overlay.h"
#include "club/overlay/selection_box.h"
#include "club/overlay/tutorial_pointer.h"
#include "club/scene/scene.h"
#include "desktop/typesetter.h"
#include "interface/tutorial/tutorial_art.h"
#include "shell/tables.h"
#include "shell/wording.h"
#include "stage/stage.h"
#include "support/new_player.h"
#include "support/running_club.h"
#include "texts/language.h"
#include "texts/upper_case.h"

namespace velmora::interface {
namespace {

using shell::Panel;
using testing::comeBack;
using testing::launch;
using testing::NewPlayer;

TEST_F(NewPlayer, AGameQuitInTheMiddleOfTheHiresGoesOnFromThemWhenContinued) {
    run(launch);
    // State 5 lies in the middle of the hires, after at least one has been made. Quitting here is
    // what makes the check on the saved hire below meaningful.
    ASSERT_TRUE(playUntil([&] { return entry(2) == 5; }, 400)) << "stuck in step " << step();
    restart(60);
    run(comeBack);
    // The step's own progress falls back to pending while the hired row stays as it was, so the
    // player does not lose or repeat that hire.
    EXPECT_EQ(entry(2), 1) << "begins again";
    EXPECT_EQ(number("userVars.staff_2_1"), 2) << "the hires made before stand";
    EXPECT_EQ(step(), 2);
    ASSERT_TRUE(playUntil([&] { return entry(2) == 2; }, 600)) << "stuck in step " << step();
    ASSERT_TRUE(playUntil([&] { return entry(3) == 2; }, 600)) << "stuck in step " << step();
}

// The parameter is the random seed of the game.
class FirstEvening : public NewPlayer, public ::testing::WithParamInterface<int> {};

TEST_P(FirstEvening, ANewPlayerWhoTapsWhatIsShownIsLedThroughTheFirstEvening) {
    options.seed = static_cast<std::uint64_t>(GetParam());
    run(launch);
    EXPECT_EQ(step(), 2);
    EXPECT_EQ(get("interr.panell.visible"), "0") << "the HUD bar waits for the tutorial";

    // Each lesson gets its own limit and an assertion, so a playthrough that hangs stops at the
    // lesson at fault and names it. The order of play is 2, 3, 4, 10, 5, 6, 7: the lesson about
    // the safe comes before the promotion, despite its number.
    ASSERT_TRUE(playUntil([&] { return entry(2) == 2; }, 600)) << "stuck in step " << step();
    for (int type = 1; type <= 4; ++type)
        EXPECT_EQ(number("userVars.staff_" + std::to_string(type) + "_1"), 2);
    ASSERT_TRUE(playUntil([&] { return entry(3) == 2; }, 600)) << "stuck in step " << step();
    // Lesson 4 is caught halfway, with the office open and its second message up, before play goes
    // on to its end.
    ASSERT_TRUE(playUntil([&] { return panel() == static_cast<int>(Panel::Office); }, 1500))
        << "stuck in step " << step() << " with $" << number("userVars.safeCash") << " in the safe";
    EXPECT_EQ(step(), 4);
    EXPECT_EQ(entry(4), 4);
    EXPECT_EQ(get("interr.tuto.boxx_14.msg2.visible"), "1");
    ASSERT_TRUE(playUntil([&] { return entry(4) == 2; }, 200)) << "stuck in step " << step();
    ASSERT_TRUE(playUntil([&] { return entry(10) == 2; }, 1500)) << "stuck in step " << step();
    EXPECT_EQ(number("userVars.safeCash"), 0) << "collected";
    ASSERT_TRUE(playUntil([&] { return entry(5) == 2; }, 12000))
        << "stuck in step " << step() << " with $" << number("userVars.cash") << " and rank " << root().rank;
    ASSERT_TRUE(playUntil([&] { return entry(6) == 2; }, 3000)) << "stuck in step " << step();
    const auto trained = [&](int type) {
        const std::string row = std::to_string(type) + "_1";
        // Either sign will do: a training may still be running, or it may have finished already
        // and left the employee at level 2.
        return number("userVars.staffUpTimer_" + row) > 0 || number("userVars.staffLvl_" + row) >= 2;
    };
    // Which of the four is trained depends on the play, so any one of them satisfies the check.
    EXPECT_TRUE(trained(1) || trained(2) || trained(3) || trained(4)) << "a training began";
    ASSERT_TRUE(playUntil([&] { return entry(7) == 2; }, 12000))
        << "stuck in step " << step() << " with the story at " << number("userVars.doruvEvents");
    EXPECT_EQ(panel(), static_cast<int>(Panel::Construction));
}

// The upper end is excluded: this plays the evening with the seeds 1 to 12.
INSTANTIATE_TEST_SUITE_P(Seeds, FirstEvening, ::testing::Range(1, 13));

}  // namespace
}  // namespace velmora::interface

namespace velmora::interface {
namespace {

using shell::Panel;
using shell::SceneId;

/// A running club in which one step is still to come.
class TutorialStep : public testing::RunningClub {
protected:
    // Gives 0 while no step is showing.
    int shown() { return club::tutorialStep(root); }
    club::Character& slot(int number) { return club::scene(root).character(number); }
    // The page of a step is numbered 10 higher than the step: step 4 writes on boxx_14 and step 16
    // on boxx_26.
    std::string message(int step) {
        return get("interr.tuto.boxx_" + std::to_string(10 + step) + ".msg.txx");
    }
    std::string upper(texts::Text text) { return shell::tx(root, text, shell::Case::Upper); }
    // Call this before entering the club, so that the employee is already due when it opens.
    void hireOnShift(shell::Row row) {
        userVars.setFlag(key::staff(row), true);
        userVars.setFlag(key::staffShift(row), true);
    }
    /// Enters the club with the step pending, and waits for it to show.
    void launch(int step) {
        // Clearing the flag makes the step pending, also where the fixture starts with it done.
        userVars.setFlag(key::tuto(step), false);
        enter();
        // An assertion in a helper ends only the helper, not the test that called it.
        ASSERT_TRUE(game.until([&] { return shown() == step; }, 400)) << "step " << step << " never showed";
    }
    void press(const std::string& path) {
        const stage::Node* node = game.game().find(path).node;
        ASSERT_TRUE(node != nullptr && node->shown()) << path;
        root.display.input().press(node->toStage());
        root.display.input().release();
        game.frames(4);
    }
    /// Opens a panel as its button would, and lets the step see it.
    void open(Panel panel) {
        // Goes straight to the panel without a tap, so it also works where the tutorial has shut
        // the buttons.
        club::openPanel(root, panel);
        game.frames(3);
    }
    bool ends(int step, int most) {
        // A cancelled step stops showing too, but it falls back to pending. The flag is what tells
        // an end from a cancellation.
        return game.until([&] { return shown() == 0; }, most) && userVars.isOn(key::tuto(step));
    }
    std::vector<stage::Rect> feedLines() {
        std::vector<stage::Rect> lines;
        for (const auto& line : club::interr(root).gameplay.activityBoxx->children()) {
            if (line->shown()) lines.push_back(line->stageBounds());
        }
        return lines;
    }
    /// Enters the club, waits until what it said at the door has left the activity feed, and shows the step.
    void launchOnceQuiet(int step) {
        enter();
        ASSERT_TRUE(game.until([&] { return feedLines().empty(); }, 1000));
        // Unlike launch(), this makes the step pending only after the feed has emptied, so old
        // lines cannot push the message to another place.
        userVars.setFlag(key::tuto(step), false);
        ASSERT_TRUE(game.until([&] { return shown() == step; }, 40)) << "step " << step << " never showed";
    }
};

/// Where a step's message stands on the screen, if it shows.
stage::Rect messageBox(const GameRoot& root, std::string_view message) {
    // A message that is absent or hidden gives an empty rectangle, which overlaps() treats as
    // touching nothing.
    const stage::Node* msg = club::interr(root).tuto.page()->child(message);
    return msg != nullptr && msg->shown() ? msg->stageBounds() : stage::Rect{};
}

bool overlaps(const stage::Rect& a, const stage::Rect& b) {
    // The comparisons are strict, so rectangles that merely share an edge do not overlap: one that
    // ends at x 10 and one that starts at x 10 are apart.
    return !a.empty() && !b.empty() && a.x < b.right() && b.x < a.right() && a.y < b.bottom() &&
           b.y < a.bottom();
}

TEST_F(TutorialStep, TheRankingStepLeadsThroughTheOfficeToTheTopClubs) {
    userVars[key::safeCash] = 40;
    launch(4);
    game.frames(10);
    EXPECT_EQ(root.arrow, SceneId{SceneId::Office});
    // The step goes from 3, pointing at the office, to 4 once the office is open. The pointer then
    // goes and the second message takes over, until the top clubs are opened.
    EXPECT_EQ(userVars[key::tuto(4)], 3);
    EXPECT_FALSE(club::interr(root).panell.visible) << "the HUD bar waits";
    open(Panel::Office);
    EXPECT_EQ(userVars[key::tuto(4)], 4);
    EXPECT_FALSE(root.arrow);
    EXPECT_EQ(get("interr.tuto.boxx_14.msg2.visible"), "1");
    EXPECT_EQ(get("interr.tuto.boxx_14.msg2.txx"), upper(texts::Text::TutorialCheckRank));
    open(Panel::TopClubs);
    EXPECT_TRUE(ends(4, 3));
}

TEST_F(TutorialStep, TheSafeStepEndsOnlyOnceTheCashIsCollected) {
    userVars[key::safeCash] = 25;
    launch(10);
    game.frames(10);
    EXPECT_EQ(root.arrow, SceneId{SceneId::Safe});
    EXPECT_EQ(message(10), upper(texts::Text::TutorialCollectCash));
    open(Panel::Safe);
    EXPECT_EQ(userVars[key::tuto(10)], 4);
    // Opening the safe is not enough. With the money still in it the step has to outlast the
    // closing of the panel, and only an empty safe ends it.
    club::closePanel(root);
    game.frames(40);
    EXPECT_EQ(shown(), 10) << "closed without collecting";
    EXPECT_TRUE(club::interr(root).panell.visible) << "the HUD bar is free again";
    userVars[key::safeCash] = 0;
    EXPECT_TRUE(ends(10, 3));
}

TEST_F(TutorialStep, ThePromotionStepWaitsForTheDialogueAfterThePromotion) {
    launch(5);
    game.frames(10);
    open(Panel::Office);
    EXPECT_EQ(userVars[key::tuto(5)], 4);
    open(Panel::Promotions);
    open(Panel::Billboard);
    open(Panel::NotorietyGain);
    // The line is opened before the panel closes, so there is no moment in which the step could
    // show its message between the two.
    club::dialGo(root, texts::Line::TutorialClubOpens);
    club::closePanel(root);
    game.frames(20);
    EXPECT_EQ(get("interr.tuto.boxx_15.msg.visible"), "0") << "not over the dialogue";
    // Stands in for the player dismissing the line.
    root.dialOn = texts::Line::None;
    game.frames(3);
    EXPECT_EQ(message(5), upper(texts::Text::TutorialMoreClients));
    // Nothing more is asked of the player: once its last message is up, the step ends by itself.
    EXPECT_TRUE(ends(5, 160));
}

TEST_F(TutorialStep, TheTrainingStepFollowsTheCardTheLevelUpAndTheTimer) {
    hireOnShift({shell::StaffType::Barmaid, 1});
    launch(6);
    ASSERT_TRUE(game.until([&] { return userVars[key::tuto(6)] == 3; }, 600)) << "no rested employee found";
    // Keep the number now: the pointer is cleared as soon as the employee is selected.
    const int who = root.arrow.number;
    EXPECT_EQ(root.camWhat, root.arrow);
    root.persoOn = who;
    game.frames(2);
    EXPECT_TRUE(club::interr(root).gameplay.persoOn->button(3).flashing);
    open(Panel::EmployeeCard);
    EXPECT_EQ(userVars[key::tuto(6)], 4);
    // A flashing button reads 2 and a quiet one 1.
    EXPECT_EQ(get("interr.panell.boxx_23.mc_1.allVars.flashing"), "2") << "level up";
    open(Panel::LevelUp);
    EXPECT_EQ(get("interr.panell.boxx_21.mc_2.allVars.flashing"), "2") << "confirm";
    EXPECT_EQ(get("interr.panell.boxx_21.mc_1.allVars.flashing"), "1") << "not cancel";
    // Going back to the card and forward again must not break the step or end it early.
    open(Panel::EmployeeCard);
    open(Panel::LevelUp);
    open(Panel::UpgradeTimer);
    club::closePanel(root);
    game.frames(3);
    EXPECT_THAT(message(6), ::testing::HasSubstr(texts::upperCase(slot(who).persoName)));
    EXPECT_TRUE(ends(6, 160));
    // The flashing was switched on by the step, so it has to go when the step ends.
    EXPECT_FALSE(club::interr(root).gameplay.persoOn->button(3).flashing);
}

TEST_F(TutorialStep, TrainingPointsAgainAtAnEmployeeDeselectedBeforeTheCard) {
    hireOnShift({shell::StaffType::Barmaid, 1});
    launch(6);
    ASSERT_TRUE(game.until([&] { return userVars[key::tuto(6)] == 3; }, 600));
    const SceneId employee = root.arrow;
    root.persoOn = employee.number;
    game.frames(2);
    ASSERT_FALSE(root.arrow) << "the pointer gives way to the selection";
    // Dropping the selection before the card was opened has to bring back both the pointer and the
    // camera's aim, or the player would be left without a hint.
    root.persoOn = 0;
    game.frames(2);
    EXPECT_EQ(root.arrow, employee);
    EXPECT_EQ(root.camWhat, employee);
    root.persoOn = employee.number;
    game.frames(2);
    open(Panel::EmployeeCard);
    EXPECT_EQ(userVars[key::tuto(6)], 4) << "the step goes on as before";
}

TEST_F(TutorialStep, TrainingEndsAtOnceWhenTheFirstRestedEmployeeIsTrainedAlready) {
    const shell::Row row{shell::StaffType::Barmaid, 1};
    hireOnShift(row);
    // A level above the first one means that there is nothing left to teach. The step then has to
    // finish by itself instead of waiting for a card that nobody is asked to open.
    userVars[key::staffLvl(row)] = 3;
    userVars.setFlag(key::tuto(6), false);
    enter();
    EXPECT_TRUE(ends(6, 600));
    EXPECT_EQ(userVars[key::tuto(6)], 2) << "never under way";
}

/// A lesson about one employee, and the two whom it may be about.
struct LostEmployeeCase {
    int step;
    std::array<shell::Row, 2> onShift;
};

class LessonThatLosesItsEmployee : public TutorialStep,
                                   public ::testing::WithParamInterface<LostEmployeeCase> {};

TEST_P(LessonThatLosesItsEmployee, HidesThePointerAndBeginsAgainWithSomeoneWhoCanWork) {
    const LostEmployeeCase& test = GetParam();
    for (const shell::Row row : test.onShift) hireOnShift(row);
    enter();
    // Both employees must have arrived before the step becomes pending, so that there is a second
    // one to turn to.
    ASSERT_TRUE(game.until(
        [&] {
            return std::ranges::count_if(club::employeeSlots, [&](int one) { return slot(one).present(); }) ==
                   2;
        },
        900));
    userVars.setFlag(key::tuto(test.step), false);
    ASSERT_TRUE(game.until([&] { return shown() == test.step && root.arrow; }, 900));
    const SceneId first = root.arrow;
    // Without energy she can no longer work, so she is no use to the lesson, and a single frame
    // has to be enough to take the pointer off her.
    slot(first.number).energy = 0;
    game.frames(1);
    EXPECT_FALSE(root.arrow) << "nothing left to point at";
    // She walks out, while the lesson begins again with the other.
    ASSERT_TRUE(game.until([&] { return shown() == test.step && root.arrow; }, 900));
    const SceneId next = root.arrow;
    EXPECT_NE(next, first);
    // She has not left yet, so the lesson has to pass her over because of her state and cannot
    // rely on her being gone.
    ASSERT_TRUE(slot(first.number).present()) << "still on her way out";
    // The first employee leaves during these frames. Each frame is looked at, since a lesson that
    // stopped and came back in between would go unnoticed at the end.
    int stops = 0;
    for (int frame = 0; frame < 100; ++frame) {
        game.frames(1);
        stops += shown() != test.step ? 1 : 0;
    }
    EXPECT_EQ(stops, 0);
    EXPECT_EQ(root.arrow, next);
}

// In each case both employees suit the lesson: two strippers for step 3, and a stripper and a
// barmaid for step 6. Otherwise there would be nobody for it to begin again with.
INSTANTIATE_TEST_SUITE_P(
    Lessons, LessonThatLosesItsEmployee,
    ::testing::Values(
        LostEmployeeCase{3, {{{shell::StaffType::Stripper, 1}, {shell::StaffType::Stripper, 2}}}},
        LostEmployeeCase{6, {{{shell::StaffType::Stripper, 1}, {shell::StaffType::Barmaid, 1}}}}));

/// Steps that point at a prop and end when its panel opens.
struct PropCase {
    int step;
    SceneId prop;
    // Opened in this order; the last one ends the step. The bills lie behind the office, so step 9
    // needs two.
    std::vector<Panel> panels;
    std::function<void(shell::Record&)> incident;
};

class PropStep : public TutorialStep, public ::testing::WithParamInterface<PropCase> {};

TEST_P(PropStep, PointsAtThePropClearsTheSelectionAndEndsWithItsPanel) {
    const PropCase& test = GetParam();
    test.incident(userVars);
    launch(test.step);
    // A selection made beforehand would compete with the pointer. The step has to clear it by
    // itself.
    root.persoOn = 3;
    game.frames(10);
    EXPECT_EQ(root.arrow, test.prop);
    EXPECT_EQ(root.camWhat, test.prop);
    EXPECT_EQ(root.persoOn, 0);
    for (const Panel panel : test.panels) open(panel);
    EXPECT_TRUE(ends(test.step, 3));
    EXPECT_FALSE(root.arrow);
}

// Step 7 needs no incident and comes up once it is pending. Step 8 needs an empty fridge and step
// 9 a warning about the staff's bill.
INSTANTIATE_TEST_SUITE_P(
    Props, PropStep,
    ::testing::Values(PropCase{7, {SceneId::Construction}, {Panel::Construction}, [](shell::Record&) {}},
                      PropCase{8,
                               {SceneId::Fridge},
                               {Panel::LiquorStock},
                               [](shell::Record& userVars) { userVars[key::beersInventory] = 0; }},
                      PropCase{
                          9, {SceneId::Office}, {Panel::Office, Panel::Bills}, [](shell::Record& userVars) {
                              userVars[key::billsWarnings(shell::Bill::Staff)] = 1;
                          }}));

TEST_F(TutorialStep, TheBillsMessageIsOneLine) {
    userVars[key::billsWarnings(shell::Bill::Staff)] = 1;
    launch(9);
    game.frames(10);
    // The two halves are joined by an arrow with spaces around it, where most two-part messages
    // have a line break.
    EXPECT_EQ(message(9),
              upper(texts::Text::TutorialPayBills) + " >   " + upper(texts::Text::TutorialBillsReason));
}

TEST_F(TutorialStep, ADirtyTableStepAimsAtTheHighestDirtyTable) {
    // Two tables are dirty at once, so that the step has to choose. Table 5 is also object 5 of
    // the scene, which is what pointer and camera are compared with.
    userVars[key::tableBeers(3)] = 4;
    userVars[key::tableBeers(5)] = 6;
    launch(11);
    game.frames(10);
    EXPECT_EQ(root.arrow, SceneId::object(5));
    EXPECT_EQ(root.camWhat, SceneId::object(5));
    EXPECT_EQ(message(11), upper(texts::Text::TutorialDirtyTable));
    EXPECT_TRUE(ends(11, 160));
    EXPECT_EQ(root.camWhat, SceneId::object(5)) << "the camera stays on the table";
}

TEST_F(TutorialStep, ThePoliceNoticeStaysHiddenThenPausesTheClubUntilConfirmed) {
    userVars[key::billsTimer(shell::Bill::Police)] = 1;
    launch(14);
    // The step is already the current one during these 100 frames but shows nothing and lets the
    // club run. By frame 160 the notice is up and the club stands still.
    game.frames(100);
    EXPECT_EQ(get("interr.tuto.boxx_24.visible"), "0");
    EXPECT_FALSE(root.pausedd);
    game.frames(60);
    EXPECT_EQ(get("interr.tuto.boxx_24.visible"), "1");
    EXPECT_EQ(get("interr.tuto.boxx_24.police.visible"), "1");
    EXPECT_TRUE(root.pausedd);
    EXPECT_EQ(userVars[key::tuto(14)], 3);
    EXPECT_TRUE(club::interr(root).panell.visible) << "the HUD bar stays usable";
    press("interr.tuto.boxx_24.mc_1");
    EXPECT_TRUE(ends(14, 3));
    // Confirming must end the pause as well as the step, or the club would stay frozen.
    EXPECT_FALSE(root.pausedd);
}

TEST_F(TutorialStep, PeeOnTheFloorShowsTheToilets) {
    enter();
    userVars.setFlag(key::tuto(12), false);
    // There are two puddles, yet the camera is expected on the toilets, object 11, and not on
    // either of them.
    for (int puddle : {1, 2}) userVars[key::pissZone(puddle)] = 3;
    ASSERT_TRUE(game.until([&] { return shown() == 12; }, 60));
    game.frames(10);
    EXPECT_EQ(root.camWhat, SceneId::object(11));
    EXPECT_EQ(message(12), upper(texts::Text::TutorialDirtyFloor));
    // Gives the view time to reach the toilets; before that their place on the screen is still
    // changing.
    game.frames(30);
    EXPECT_FALSE(overlaps(messageBox(root, "msg"), club::shapeOnStage(root, SceneId::object(11))))
        << "the message keeps off the toilets that the view is on";
    EXPECT_TRUE(club::interr(root).panell.visible) << "nothing to wait for";
    EXPECT_TRUE(ends(12, 160));
}

/// Clients in a slot of their own, doing what the incident needs on every frame until the step has seen it.
class ClientIncident : public TutorialStep {
protected:
    club::Character& arrivedClient() {
        club::Character* found = nullptr;
        EXPECT_TRUE(game.until(
            [&] {
                for (int client : club::clientSlots) {
                    // Both conditions are needed: a client may be present without having been
                    // placed yet. If several qualify on the same check, the one in the highest
                    // slot is taken.
                    if (slot(client).present() && slot(client).placed()) found = &slot(client);
                }
                return found != nullptr;
            },
            2000));
        return *found;
    }
};

TEST_F(ClientIncident, AFightIsShownOnTheFighterOnceOneFights) {
    enter();
    club::Character& fighter = arrivedClient();
    userVars.setFlag(key::tuto(13), false);
    ASSERT_TRUE(game.until(
        [&] {
            fighter.action = club::Action::Fight;
            // Waits for state 3, in which the message is up, and keeps the fight going until then.
            return userVars[key::tuto(13)] == 3;
        },
        200));
    EXPECT_EQ(root.camWhat, fighter.id());
    EXPECT_EQ(message(13), upper(texts::Text::TutorialFight));
    EXPECT_TRUE(ends(13, 160));
}

TEST_F(ClientIncident, TheHarasserStaysAimedAtWhenHeStopsBeforeTheMessage) {
    enter();
    club::Character& harasser = arrivedClient();
    userVars.setFlag(key::tuto(15), false);
    ASSERT_TRUE(game.until(
        [&] {
            harasser.action = club::Action::Harass;
            // Stops as soon as the step is chosen, which is earlier than state 3. That leaves the
            // gap in which he breaks off.
            return shown() == 15;
        },
        200));
    // By the time the message comes he is no longer harassing anyone, so the step must hold on to
    // the man it found and not search again.
    harasser.action = club::Action::None;
    ASSERT_TRUE(game.until([&] { return userVars[key::tuto(15)] == 3; }, 20));
    EXPECT_EQ(root.camWhat, harasser.id());
    EXPECT_EQ(message(15), upper(texts::Text::TutorialHarassment));
    EXPECT_TRUE(ends(15, 160));
}

TEST_F(TutorialStep, AnEmployeeWaitingForOrdersIsSelectedUnderTheMark) {
    hireOnShift({shell::StaffType::Stripper, 1});
    hireOnShift({shell::StaffType::Stripper, 2});
    launch(16);
    ASSERT_TRUE(game.until([&] { return userVars[key::tuto(16)] == 3; }, 3000)) << "nobody waited for orders";
    const int who = root.persoOn;
    ASSERT_GE(who, 2);
    // Nobody in a lower slot may be waiting as well: the step picks the first one in slot order.
    // Employee slots are counted from 2 here.
    for (int lower = 2; lower < who; ++lower)
        EXPECT_FALSE(slot(lower).present() && slot(lower).arrow().visible);
    EXPECT_EQ(root.camWhat, SceneId::character(who));
    EXPECT_EQ(get("interr.tuto.boxx_26.markBoxx.visible"), "1");
    EXPECT_EQ(message(16), upper(texts::Text::TutorialWaitingForOrders));
    EXPECT_TRUE(ends(16, 130));
    EXPECT_EQ(root.persoOn, who) << "left selected";
}

TEST_F(TutorialStep, AnEmployeeWhoseShiftIsOverIsShownWithTheClock) {
    hireOnShift({shell::StaffType::Barmaid, 1});
    launch(17);
    // The first barmaid takes slot 6. The step is current from the start but stays below state 3
    // until her energy is gone.
    ASSERT_TRUE(game.until([&] { return slot(6).present(); }, 600));
    slot(6).energy = 0;
    ASSERT_TRUE(game.until([&] { return userVars[key::tuto(17)] == 3; }, 40));
    EXPECT_EQ(root.persoOn, 6);
    EXPECT_EQ(get("interr.tuto.boxx_27.clockBoxx.visible"), "1");
    EXPECT_EQ(message(17), upper(texts::Text::TutorialShiftDone));
    EXPECT_TRUE(ends(17, 130));
}

/// What each step writes while under way, as a game left in the middle of it saved it.
constexpr std::array<std::pair<int, int>, 13> underWay{{{2, 6},
                                                        {4, 4},
                                                        {5, 4},
                                                        {6, 3},
                                                        {7, 3},
                                                        {8, 3},
                                                        {9, 3},
                                                        {10, 4},
                                                        {13, 3},
                                                        {14, 3},
                                                        {15, 3},
                                                        {16, 3},
                                                        {17, 3}}};

TEST_F(TutorialStep, AGameLeftInTheMiddleOfAStepBeginsItAgain) {
    for (const auto& [step, state] : underWay) userVars[key::tuto(step)] = state;
    // Step 3 has no entry in the table, so it is marked as done to keep it from being pending
    // among the others.
    userVars.setFlag(key::tuto(3), true);
    userVars[key::safeCash] = 50;
    enter();
    for (const auto& [step, state] : underWay) EXPECT_EQ(userVars[key::tuto(step)], 1) << "step " << step;
    EXPECT_EQ(shown(), 2) << "the lowest pending step first";
}

/// A step that waits for a panel, what sets it off, and how the player ends it.
struct WaitingCase {
    int step;
    std::function<void(shell::Record&)> incident;
    std::vector<Panel> panels;
};

class WaitingStep : public TutorialStep, public ::testing::WithParamInterface<WaitingCase> {
protected:
    void finish(const WaitingCase& test) {
        for (const Panel panel : test.panels) open(panel);
        // Opening the panel does not complete these two steps. Step 10 also needs the safe
        // emptied, and step 5 needs the panel closed and the dialogue gone before its last message
        // can run out. The others end on their last panel.
        if (test.step == 10) userVars[key::safeCash] = 0;
        if (test.step == 5) {
            club::closePanel(root);
            root.dialOn = texts::Line::None;
        }
        EXPECT_TRUE(ends(test.step, 200));
    }
};

TEST_P(WaitingStep, AnotherPanelThanTheOneAskedForCancelsTheStepWhichComesBackAndEnds) {
    const WaitingCase& test = GetParam();
    test.incident(userVars);
    launch(test.step);
    game.frames(10);
    int openings = 0;
    bool cancelled = false;
    // Each opening of the wrong panel uses up part of a countdown. The step has to survive the
    // first and be cancelled within ten, and the bound keeps the loop from running on if it never
    // is.
    while (!cancelled && openings < 10) {
        show(Panel::Roster);
        cancelled = shown() == 0;
        club::closePanel(root);
        game.frames(2);
        ++openings;
    }
    EXPECT_GT(openings, 1) << "the first panel does not cancel the step at once";
    EXPECT_TRUE(cancelled) << "the countdown runs out";
    // Cancelled means pending again, not done, so the step may return by itself.
    EXPECT_EQ(userVars[key::tuto(test.step)], 1);
    ASSERT_TRUE(game.until([&] { return shown() == test.step; }, 40)) << "shown again";
    game.frames(10);
    EXPECT_EQ(userVars[key::tuto(test.step)], 3);
    finish(test);
}

/// The steps that wait for something else than construction mode.
class WaitingStepInTheClub : public WaitingStep {};

TEST_P(WaitingStepInTheClub, UnderConstructionModeTheStepIsCancelledOnTheThirdClubFrame) {
    const WaitingCase& test = GetParam();
    test.incident(userVars);
    launch(test.step);
    game.frames(10);
    // Calls the panel directly because open() would run three frames of its own and miss the
    // moment before the cancellation: after two the step must still stand, and after five it must
    // be gone.
    club::openPanel(root, Panel::Construction);
    game.frames(2);
    EXPECT_EQ(shown(), test.step);
    game.frames(3);
    EXPECT_EQ(shown(), 0);
    club::closePanel(root);
    ASSERT_TRUE(game.until([&] { return shown() == test.step; }, 40)) << "shown again";
    game.frames(10);
    finish(test);
}

// These cases have to be defined above the suites that use them. Objects in one source file are
// initialised in the order in which they are written, and the suites copy them at start-up.
const WaitingCase rankingWait{
    4, [](shell::Record& userVars) { userVars[key::safeCash] = 40; }, {Panel::Office, Panel::TopClubs}};
const WaitingCase promotionWait{
    5, [](shell::Record&) {}, {Panel::Office, Panel::Promotions, Panel::NotorietyGain}};
const WaitingCase constructionWait{7, [](shell::Record&) {}, {Panel::Construction}};
const WaitingCase safeWait{10, [](shell::Record& userVars) { userVars[key::safeCash] = 25; }, {Panel::Safe}};

INSTANTIATE_TEST_SUITE_P(Waits, WaitingStep,
                         ::testing::Values(rankingWait, promotionWait, constructionWait, safeWait));
INSTANTIATE_TEST_SUITE_P(Waits, WaitingStepInTheClub,
                         ::testing::Values(rankingWait, promotionWait, safeWait));

TEST_F(TutorialStep, TheBossCardCancelsAWaitingStepAtOnce) {
    userVars[key::safeCash] = 40;
    launch(4);
    game.frames(10);
    open(Panel::BossCard);
    // This call cancels without any countdown: one frame later the step is gone and pending again.
    club::cancelTuto(root);
    game.frames(1);
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(userVars[key::tuto(4)], 1);
    club::closePanel(root);
    EXPECT_TRUE(game.until([&] { return shown() == 4; }, 40));
}

TEST_F(TutorialStep, AMessageNeverCoversWhatItAsksToTap) {
    userVars[key::safeCash] = 50;
    launch(4);
    const stage::Node& pointer = *club::interr(root).gameplay.arrow;
    // Wherever the view stands, the message keeps off the pointer and the office under it.
    for (const stage::Point view : {stage::Point{0, 0}, stage::Point{0, -400}, stage::Point{-300, -150}}) {
        // Without a target the camera leaves the view where moveTo() puts it; otherwise it would
        // travel back to the office.
        root.camWhat = {};
        root.cnt->moveTo(view);
        game.frames(15);
        ASSERT_TRUE(pointer.shown());
        stage::Rect office = pointer.stageBounds();
        // The pointer's rectangle is extended downwards by 60 to take in the office bubble beneath
        // it, which the player has to see and tap as well.
        office.height += 60;
        EXPECT_FALSE(overlaps(messageBox(root, "msg"), office)) << "view at " << view.x << ", " << view.y;
    }
    // In the office, the second message keeps off the one entry that may be tapped.
    open(Panel::Office);
    game.frames(20);
    const auto* page = club::interr(root).panell.page();
    for (const auto& child : page->children()) {
        const auto* entry = dynamic_cast<const widgets::Button*>(child.get());
        // Entries that the lesson has disabled may be covered. Only the one that still takes a tap
        // has to stay free.
        if (entry == nullptr || !entry->enabled() || !entry->shown()) continue;
        EXPECT_FALSE(overlaps(messageBox(root, "msg2"), entry->stageBounds())) << child->name();
    }
}

TEST_F(TutorialStep, AMessageKeepsOffAnAchievementThatComesInMeanwhile) {
    hireOnShift({shell::StaffType::Stripper, 1});
    launch(3);
    ASSERT_TRUE(game.until([&] { return !messageBox(root, "msg").empty(); }, 300)) << "no message";
    // Brings in the banner by hand, with enough time on its timer to be still there after the 30
    // frames below.
    root.achiv = 1;
    root.achivTimer = 240;
    game.frames(30);
    const stage::Rect achievement = club::interr(root).achivs.card();
    // Needed because an empty card would pass the overlap check without proving anything.
    ASSERT_FALSE(achievement.empty());
    EXPECT_FALSE(overlaps(messageBox(root, "msg"), achievement));
}

TEST_F(TutorialStep, TheTrainingMessageKeepsOffTheSelectionBox) {
    hireOnShift({shell::StaffType::Barmaid, 1});
    launch(6);
    ASSERT_TRUE(game.until([&] { return userVars[key::tuto(6)] == 3; }, 600));
    // Selects the very employee the lesson points at, which opens the box that the message now has
    // to avoid.
    root.persoOn = root.arrow.number;
    game.frames(30);
    const stage::Node& selection = *club::interr(root).gameplay.persoOn;
    ASSERT_TRUE(selection.shown());
    EXPECT_FALSE(overlaps(messageBox(root, "msg"), selection.stageBounds()));
}

/// What the pointer shows, as the screen stands now.
club::PointerLayout pointerNow(const GameRoot& root) {
    return club::interr(root).gameplay.arrow->layout();
}

void tapAt(GameRoot& root, testing::TestGame& game, stage::Point at) {
    // Press and release both arrive before the next frame, as one short tap. Unlike press() this
    // takes a point, so it can hit whatever lies there.
    root.display.input().press(at);
    root.display.input().release();
    game.frames(4);
}

/// A lesson that points at a prop's bubble, what brings it on, and the panel that the bubble opens.
struct BubbleCase {
    int step;
    SceneId prop;
    Panel opens;
    std::function<void(shell::Record&)> incident;
};

class BubbleLesson : public TutorialStep, public ::testing::WithParamInterface<BubbleCase> {};

TEST_P(BubbleLesson, ThePointerShowsTheWholeBubbleAndATapOnItsTipOpensIt) {
    const BubbleCase& test = GetParam();
    test.incident(userVars);
    launch(test.step);
    // Brings the prop into view. Out of sight the pointer would sit at the edge of the screen and
    // say nothing about the bubble.
    root.camWhat = test.prop;
    game.frames(60);
    const club::PointerLayout pointer = pointerNow(root);
    ASSERT_TRUE(pointer.shown && !pointer.atEdge) << "the bubble is in view";
    const club::Scene& cnt = club::scene(root);
    const stage::Point bubble = cnt.onScreen(cnt.positionOf(test.prop));
    // The tip has to lie between 27 and 33 from the bubble's centre.
    EXPECT_NEAR(std::hypot(pointer.tip.x - bubble.x, pointer.tip.y - bubble.y), 30, 3) << "on the rim";
    // Nothing of the arrow's picture comes within the icon in the bubble's middle.
    const stage::Node& picture = *club::interr(root).gameplay.arrow->children().front();
    const stage::Point centre = picture.fromStage(bubble);
    const stage::Rect box = picture.bounds();
    // The distance from a point to a rectangle: each axis gives 0 while the point lies within its
    // span, otherwise the gap to the nearer side. With the box starting 20 to the right of the
    // centre and level with it, the result is hypot(20, 0) = 20, which passes the limit of 18.
    const double apart = std::hypot(std::max({box.x - centre.x, 0.0, centre.x - box.right()}),
                                    std::max({box.y - centre.y, 0.0, centre.y - box.bottom()}));
    EXPECT_GT(apart, 18) << "the icon shows whole";
    EXPECT_GT(pointer.reach.bottom(), bubble.y) << "from below and to the right, as the offsets say";
    EXPECT_GT(pointer.reach.right(), bubble.x);
    for (const stage::Rect& covered : {pointer.reach, pointer.target})
        EXPECT_FALSE(overlaps(messageBox(root, "msg"), covered));
    // The tip lies on top of the bubble, so this also shows that the pointer lets the tap through
    // to what is under it.
    tapAt(root, game, pointer.tip);
    EXPECT_EQ(club::panel(root), test.opens);
}

INSTANTIATE_TEST_SUITE_P(
    Props, BubbleLesson,
    ::testing::Values(BubbleCase{4,
                                 {SceneId::Office},
                                 Panel::Office,
                                 [](shell::Record& userVars) { userVars[key::safeCash] = 40; }},
                      BubbleCase{7, {SceneId::Construction}, Panel::Construction, [](shell::Record&) {}},
                      BubbleCase{8,
                                 {SceneId::Fridge},
                                 Panel::LiquorStock,
                                 [](shell::Record& userVars) { userVars[key::beersInventory] = 0; }},
                      BubbleCase{10, {SceneId::Safe}, Panel::Safe, [](shell::Record& userVars) {
                                     userVars[key::safeCash] = 25;
                                 }}));

TEST_F(TutorialStep, AMessageKeepsClearOfTheActivityFeed) {
    userVars[key::beersInventory] = 0;
    // The feed must be empty first, so that the line added below is the only one and its place is
    // known.
    launchOnceQuiet(8);
    // As it stood when the fridge ran dry: a new candidate in the feed, under the HUD bar.
    club::activityGo(root, "NEW STAFF AVAILABLE", widgets::FeedIcon::Notice);
    game.frames(30);
    // Shrinking the message by 4 leaves a small tolerance: a slight touch at its rim does not
    // count as covering.
    const stage::Rect message = messageBox(root, "msg").inset(4);
    ASSERT_FALSE(message.empty());
    ASSERT_EQ(feedLines().size(), 1U);
    EXPECT_FALSE(overlaps(message, feedLines().front()));
}

TEST_F(TutorialStep, AMessageKeepsItsPlaceWhileItsPointerBobsAndTheHudBarShows) {
    userVars[key::beersInventory] = 0;
    launchOnceQuiet(8);
    game.frames(60);
    ASSERT_TRUE(club::interr(root).panell.visible) << "this lesson leaves the HUD bar up";
    // This one place has to serve for all 120 frames. It is checked against the pointer in each of
    // them, since the bobbing pointer could reach it at one end of its swing only.
    const stage::Rect first = messageBox(root, "msg");
    ASSERT_FALSE(first.empty());
    int moved = 0;
    for (int frame = 0; frame < 120; ++frame) {
        game.frames(1);
        if (messageBox(root, "msg") != first) ++moved;
        const club::PointerLayout pointer = pointerNow(root);
        EXPECT_FALSE(overlaps(first, pointer.reach) || overlaps(first, pointer.target)) << "frame " << frame;
    }
    EXPECT_EQ(moved, 0) << "frames on which the message moved";
}

TEST_F(TutorialStep, ThePointerStandsOverTheHeadOfWhomItShows) {
    hireOnShift({shell::StaffType::Barmaid, 1});
    launch(6);
    ASSERT_TRUE(game.until([&] { return userVars[key::tuto(6)] == 3; }, 600));
    game.frames(30);
    const club::PointerLayout pointer = pointerNow(root);
    ASSERT_TRUE(pointer.shown && !pointer.atEdge);
    // The tip may dip at most 8 below the top of the figure, so the face stays visible.
    EXPECT_LE(pointer.reach.bottom(), pointer.target.y + 8) << "no lower than the top of the hair";
    EXPECT_NEAR(pointer.tip.y, pointer.target.y, 3) << "its tip on the head";
    EXPECT_NEAR(pointer.tip.x, pointer.target.centre().x, 1);
    EXPECT_FALSE(overlaps(messageBox(root, "msg"), pointer.target));
    // Read before the tap, because selecting the employee clears the pointer.
    const int who = root.arrow.number;
    tapAt(root, game, pointer.target.centre());
    EXPECT_EQ(root.persoOn, who) << "a tap on whom it shows reaches them";
}

/// Whether a message is drawn on the screen.
bool drawn(const stage::Node& message) {
    // Being shown is not enough: a message that makes way for a menu or a line of dialogue can
    // keep its place on the page with an alpha of 0.
    return message.shown() && message.alpha > 0;
}

/// Where the pointer's target stands on the screen, and the offsets that a lesson gives it.
struct EdgeCase {
    const char* where;
    SceneId target;
    stage::Point onScreen;
    stage::Point offsets;
    /// Whether it is pointed at from the edge, rather than from beside it.
    bool fromTheEdge = false;
};

class PointerAtTheEdge : public TutorialStep, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(PointerAtTheEdge, StaysWholeOnTheScreenBelowTheHudBar) {
    const EdgeCase& test = GetParam();
    enter();
    const club::Scene& cnt = club::scene(root);
    root.arrow = test.target;
    root.arrowAdjustX = test.offsets.x;
    root.arrowAdjustY = test.offsets.y;
    // Shifts the scene so that the target lands on the wanted point. A target at 900, 300 in the
    // scene that should appear at 400, 110 needs the view at -500, -190.
    root.cnt->moveTo(test.onScreen - cnt.positionOf(test.target));
    // Laid out directly, with no frame in between that could move the camera away from the view
    // just set.
    const club::PointerLayout pointer = club::layOutPointer(root);
    ASSERT_TRUE(pointer.shown);
    const stage::Rect& keep = club::pointerKeep;
    EXPECT_TRUE(pointer.reach.x >= keep.x && pointer.reach.right() <= keep.right() &&
                pointer.reach.y >= keep.y && pointer.reach.bottom() <= keep.bottom())
        << "reaches " << pointer.reach.x << ".." << pointer.reach.right() << " x " << pointer.reach.y << ".."
        << pointer.reach.bottom();
    EXPECT_EQ(pointer.atEdge, test.fromTheEdge);
    if (pointer.atEdge) {
        const stage::Point towards = test.onScreen - pointer.tip;
        // The dot product is positive when the two directions are less than a right angle apart.
        // With the target 200 to the left and the tail 40 to the right of the tip, it is -200
        // times -40, or 8000.
        EXPECT_GT(towards.x * -pointer.tail.x + towards.y * -pointer.tail.y, 0) << "it points at the target";
    } else {
        // A negative inset enlarges the target, so the tip may miss it by up to 3.
        EXPECT_TRUE(pointer.target.inset(-3).contains(pointer.tip)) << "its tip on the target";
        // Beside someone, not over their face.
        const stage::Rect covered = pointer.reach.intersected(pointer.target);
        if (test.target.family == SceneId::Character) {
            // Only the thinner side of the overlap is limited: the pointer may run along someone's
            // edge, but not lie across them.
            EXPECT_LE(std::min(covered.width, covered.height), 8);
        }
    }
}

// Targets near a border are still pointed at from beside them. Three cases need the edge: a target
// 200 beyond the left side, one 100 above the top, and the office bubble at y 40, behind the HUD
// bar.
INSTANTIATE_TEST_SUITE_P(
    Edges, PointerAtTheEdge,
    ::testing::Values(EdgeCase{"head at the top edge", SceneId::character(1), {400, 110}, {0, -50}},
                      EdgeCase{"under the hud bar", SceneId::character(1), {300, 80}, {0, -50}},
                      EdgeCase{"left edge", SceneId::character(1), {10, 300}, {0, -50}},
                      EdgeCase{"right edge", SceneId::character(1), {792, 300}, {0, -50}},
                      EdgeCase{"bottom corner", SceneId::character(1), {790, 478}, {0, -50}},
                      EdgeCase{"out of view", SceneId::character(1), {-200, 300}, {0, -50}, true},
                      EdgeCase{"above the view", SceneId::character(1), {400, -100}, {0, -50}, true},
                      EdgeCase{"bubble under the hud bar", {SceneId::Office}, {400, 40}, {25, 50}, true},
                      EdgeCase{"bubble at the right edge", {SceneId::Office}, {770, 300}, {25, 50}}),
    [](const auto& info) {
        std::string name = info.param.where;
        // Names of parameterised tests may hold only letters, digits and underscores, so the
        // spaces have to go.
        std::ranges::replace(name, ' ', '_');
        return name;
    });

TEST_F(TutorialStep, AMessageAndALineOfDialogueNeverShowTogetherWhileTheLineSlidesInAndAway) {
    userVars[key::safeCash] = 40;
    launch(4);
    game.frames(10);
    const stage::Node& msg = *club::interr(root).tuto.page()->child("msg");
    const club::DialogueBox& box = club::interr(root).dial;
    ASSERT_TRUE(drawn(msg));
    int together = 0;
    int boxShown = 0;
    const auto watch = [&] {
        // Samples the screen after each single frame, since an overlap of the two might last for
        // just one of them.
        game.frames(1);
        boxShown += box.shown() ? 1 : 0;
        together += box.shown() && drawn(msg) ? 1 : 0;
    };
    // The boss's word on the unpaid bills, said by the club's clock in the middle of a frame.
    root.clubBillUnspoken = true;
    // The comma runs watch() before each check, so the frames in which the line slides in are
    // counted too.
    ASSERT_TRUE(game.until([&] { return watch(), root.dialOn != texts::Line::None; }, 40));
    for (int frame = 0; frame < 20; ++frame) watch();
    const stage::Node* next = game.game().find("interr.dial.mc_1").node;
    ASSERT_NE(next, nullptr);
    root.display.input().press(next->toStage());
    root.display.input().release();
    // Ends as soon as the box has gone, so the final check sees the message right after it and not
    // some frames later.
    for (int frame = 0; frame < 20 && box.shown(); ++frame) watch();
    EXPECT_GT(boxShown, 20) << "the line came up, stood and slid away";
    EXPECT_EQ(together, 0) << "frames on which both showed";
    EXPECT_FALSE(box.shown());
    EXPECT_TRUE(drawn(msg)) << "back as soon as the line has gone";
}

TEST_F(TutorialStep, AMessageDueWhileALineIsOpenComesUpAfterItWhereItStays) {
    // No achievement's banner comes in meanwhile: the message would rightly make way for it.
    for (int achievement = 1; achievement <= 20; ++achievement) userVars[key::ac(achievement)] = 3;
    enter();
    // The line is open before the step becomes pending, so the message falls due while it cannot
    // be drawn.
    club::dialGo(root, texts::Line::PromotionAvailable);
    userVars.setFlag(key::tuto(5), false);
    ASSERT_TRUE(game.until([&] { return shown() == 5; }, 40));
    game.frames(30);
    const stage::Node& msg = *club::interr(root).tuto.page()->child("msg");
    EXPECT_FALSE(drawn(msg)) << "it waits for the line";
    root.dialOn = texts::Line::None;
    // From here the message has to stay exactly where it first appears. The place must therefore
    // be chosen with the pointer already taken into account, and not corrected after it is seen.
    ASSERT_TRUE(game.until([&] { return drawn(msg); }, 30));
    const stage::Rect first = messageBox(root, "msg");
    for (int frame = 0; frame < 60; ++frame) {
        game.frames(1);
        ASSERT_EQ(messageBox(root, "msg"), first) << "frame " << frame;
    }
    const club::PointerLayout pointer = pointerNow(root);
    ASSERT_TRUE(club::interr(root).gameplay.arrow->shown());
    EXPECT_FALSE(overlaps(first, pointer.reach));
    EXPECT_FALSE(overlaps(first, pointer.target));
}

TEST_F(TutorialStep, ALessonAboutTheClubMakesWayForTheGameMenuAndComesBackWithTheClub) {
    userVars[key::safeCash] = 40;
    launch(4);
    game.frames(10);
    const stage::Node& msg = *club::interr(root).tuto.page()->child("msg");
    ASSERT_TRUE(msg.shown());
    // The back key opens the game menu while the HUD bar waits for the lesson.
    open(Panel::GameMenu);
    game.frames(20);
    EXPECT_EQ(shown(), 4) << "the lesson keeps waiting";
    // The message is faded and not closed: the step still waits, and it returns once the club is
    // back.
    EXPECT_EQ(msg.alpha, 0) << "nothing of the menu is hidden";
    const stage::Node* resume = game.game().find("interr.panell.boxx_2.mc_1").node;
    ASSERT_NE(resume, nullptr);
    // The tap lands in the middle of the button. If the faded message still took input, the menu
    // would stay open.
    tapAt(root, game, resume->stageBounds().centre());
    EXPECT_EQ(club::panel(root), Panel::Hud) << "the menu's first button took the tap";
    game.frames(2);
    EXPECT_EQ(msg.alpha, 1);
    EXPECT_TRUE(msg.shown());
}

TEST_F(TutorialStep, ThePoliceNoticeWaitsBehindAnOpenLine) {
    userVars[key::billsTimer(shell::Bill::Police)] = 1;
    launch(14);
    game.frames(140);
    club::dialGo(root, texts::Line::StaffUnpaid);
    // 140 and 30 make 170 frames, past the 160 by which the notice is up in the test without
    // dialogue. Only the open line can be holding it back.
    game.frames(30);
    EXPECT_EQ(userVars[key::tuto(14)], 3) << "the notice is due";
    // The pause does not wait for the notice to be seen: the club already stands still behind the
    // line.
    EXPECT_TRUE(root.pausedd);
    EXPECT_EQ(get("interr.tuto.boxx_24.visible"), "0");
    root.dialOn = texts::Line::None;
    const club::DialogueBox& box = club::interr(root).dial;
    ASSERT_TRUE(game.until([&] { return get("interr.tuto.boxx_24.visible") == "1"; }, 20));
    EXPECT_FALSE(box.shown()) << "not before the line has slid away";
}

TEST_F(TutorialStep, TheHandFadesOnceTheBinderIsInViewAndComesBackWhenItIsNot) {
    launch(2);
    ASSERT_TRUE(game.until(
        [&] {
            // Dismisses the step's lines as they come, on each check, until it gets to the point
            // of showing the binder.
            root.dialOn = texts::Line::None;
            return root.arrow == SceneId{SceneId::Binder};
        },
        400));
    const auto caption = [&] { return get("interr.tuto.boxx_12.hand.caption.visible"); };
    root.camWhat = SceneId{SceneId::Binder};
    game.frames(40);
    ASSERT_FALSE(pointerNow(root).atEdge);
    EXPECT_EQ(caption(), "0") << "nothing more to drag";
    // Turning the view to the parking puts the binder out of sight again, so the pointer moves to
    // the edge and the hint about dragging has to return.
    root.camWhat = SceneId{SceneId::Parking};
    game.frames(40);
    ASSERT_TRUE(pointerNow(root).atEdge);
    EXPECT_EQ(caption(), "1");
}

/// The lessons that lead through the office, and the one entry that each leaves usable.
class OfficeLesson : public TutorialStep, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(OfficeLesson, TheOfficesArrowAndMessageHideNoEntry) {
    const auto [step, usable] = GetParam();
    // Both incidents are set for all three lessons, so that one body serves them; launch() makes
    // the wanted step pending.
    userVars[key::safeCash] = 40;
    userVars[key::billsWarnings(shell::Bill::Staff)] = 1;
    launch(step);
    game.frames(10);
    open(Panel::Office);
    game.frames(30);
    const widgets::Page& menu = *club::interr(root).panell.page();
    const stage::Node& arrow = *menu.child("arrow");
    ASSERT_TRUE(arrow.shown());
    for (int entry = 0; entry <= 4; ++entry) {
        const stage::Node* tile = menu.child("mc_" + std::to_string(entry));
        ASSERT_NE(tile, nullptr);
        // The arrow may lie over the entry it points at, but over no other. The message may cover
        // none of the five, not even the usable one.
        if (entry != usable) {
            EXPECT_FALSE(overlaps(arrow.stageBounds(), tile->stageBounds())) << "entry " << entry;
        }
        EXPECT_FALSE(overlaps(messageBox(root, "msg2"), tile->stageBounds())) << "entry " << entry;
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, OfficeLesson,
                         ::testing::Values(std::pair{4, 3}, std::pair{5, 1}, std::pair{9, 4}));

/// Where a lesson's banner stands, among the places that it may take.
class BannerPlace : public testing::RunningClub {
protected:
    // A place is an offset, which is applied to the outline of the card as it is drawn at its
    // origin.
    stage::Rect drawnAt(const MessagePlace& place) const { return drawn_.moved(place.at()); }
    MessagePlace place() const { return {TutorialMessage::places(TutorialMessage::Layout::Banner), drawn_}; }

private:
    // Measured once on a temporary card. The root it needs belongs to the base class, which is
    // constructed before this member.
    stage::Rect drawn_ = TutorialMessage(root, TutorialMessage::Layout::Banner).bounds();
};

/// A figure of someone standing with their feet at `feet`, and the pointer over their head.
Clearance pointedAt(stage::Point feet) {
    Clearance clearance;
    // With the feet at 400, 330 the figure spans x 374 to 426 and y 200 to 330. The pointer spans
    // x 367 to 433 and y 115 to 199, so it ends just above the head.
    clearance.target.push_back({feet.x - 26, feet.y - 130, 52, 130});
    clearance.pointed.push_back({feet.x - 33, feet.y - 215, 66, 84});
    return clearance;
}

/// What stands on the screen when a message comes up, and whether it has to take the middle.
struct ComingUp {
    const char* what;
    Clearance clearance;
    bool middle = false;
};

const stage::Rect feedLine{8, 76, 350, 26};
const stage::Rect hudButton{270, 8, 44, 44};

class MessageComingUp : public BannerPlace, public ::testing::WithParamInterface<ComingUp> {};

TEST_P(MessageComingUp, TakesABandThatCoversNothingThatCountsAndTheMiddleOnlyWhereNoBandIsFree) {
    const ComingUp& test = GetParam();
    MessagePlace chosen = place();
    // A fresh message has no earlier place to hold on to and may take the best one at once.
    chosen.update(test.clearance, {.fresh = true});
    const stage::Rect drawn = drawnAt(chosen);
    for (const auto* some :
         {&test.clearance.target, &test.clearance.pointed, &test.clearance.asked, &test.clearance.feed}) {
        for (const stage::Rect& part : *some)
            EXPECT_FALSE(overlaps(drawn.inset(4), part)) << part.x << ", " << part.y;
    }
    EXPECT_EQ(chosen.inTheMiddle(), test.middle) << "at " << chosen.at().x << ", " << chosen.at().y;
}

Clearance with(Clearance clearance, std::vector<stage::Rect> feed, std::vector<stage::Rect> asked = {}) {
    // Both lists are replaced, so leaving out the last argument also removes what the clearance
    // held under it.
    clearance.feed = std::move(feed);
    clearance.asked = std::move(asked);
    return clearance;
}

// The middle is expected in one case only. With the feet at y 470 the pointer begins at 255 and
// the feed line ends at 102, which leaves no band free between or beyond them. The HUD button ends
// at 52 already, so there a band remains.
INSTANTIATE_TEST_SUITE_P(
    Screens, MessageComingUp,
    ::testing::Values(ComingUp{"nothing", {}}, ComingUp{"someone near the top", pointedAt({400, 200})},
                      ComingUp{"someone in the middle", pointedAt({400, 330})},
                      ComingUp{"someone near the bottom", pointedAt({400, 470})},
                      ComingUp{"a line of the feed", with({}, {feedLine})},
                      ComingUp{"the feed and the hud bar", with({}, {feedLine}, {hudButton})},
                      ComingUp{"the feed, and someone below", with(pointedAt({400, 470}), {feedLine}), true},
                      ComingUp{"the hud bar, and someone below",
                               with(pointedAt({400, 470}), {}, {hudButton})}),
    [](const auto& info) {
        std::string name = info.param.what;
        std::erase(name, ',');
        std::ranges::replace(name, ' ', '_');
        return name;
    });

TEST_F(BannerPlace, MovesAtMostOnceInThreeSecondsWhileWhomItShowsWalksAcrossTheScreen) {
    MessagePlace chosen = place();
    std::vector<int> moves;
    stage::Point last;
    for (int frame = 0; frame < 220; ++frame) {
        // Down the screen at a walk, from the top to the bottom edge, past an action bubble at the bottom.
        Clearance now = pointedAt({400 + frame * 0.5, 120 + frame * 1.6});
        now.passing.push_back({370, 390, 62, 62});
        // Only the first frame is fresh. After that the place should be kept for as long as it can
        // be, which is what limits the moves.
        chosen.update(now, {.fresh = frame == 0});
        // The first frame is left out because there is no earlier place to compare with.
        if (frame > 0 && chosen.at() != last) moves.push_back(frame);
        last = chosen.at();
        EXPECT_FALSE(overlaps(drawnAt(chosen).inset(4), now.target.front())) << "frame " << frame;
        EXPECT_FALSE(chosen.inTheMiddle()) << "frame " << frame;
    }
    EXPECT_LE(moves.size(), 1U);
    // Three seconds are counted as 60 frames here.
    for (std::size_t move = 1; move < moves.size(); ++move) EXPECT_GE(moves[move] - moves[move - 1], 60);
}

/// What each kind of card says, as the steps put it together.
struct Said {
    TutorialMessage::Layout layout;
    std::vector<texts::Text> parts;
    std::string between = "\n";
};

class LessonTexts : public testing::RunningClub, public ::testing::WithParamInterface<texts::Language> {};

TEST_P(LessonTexts, EachMessageFitsItsCardInEveryLanguage) {
    using texts::Text;
    using Layout = TutorialMessage::Layout;
    // Set before any text is looked up, because shell::tx() is given the root and takes the
    // language from there.
    root.langue = GetParam();
    std::string_view longestName;
    // The names are numbered from 1 and the first empty one ends the list. Trying each message
    // with the longest name covers the shorter ones.
    for (int name = 1; !shell::givenName(name).empty(); ++name) {
        if (shell::givenName(name).size() > longestName.size()) longestName = shell::givenName(name);
    }
    const std::vector<Said> said{
        {Layout::Banner, {Text::TutorialSendStripper}},
        {Layout::Banner, {Text::TutorialSendBarmaid}},
        {Layout::Banner, {Text::TutorialMainObjective, Text::TutorialBecomeBest}},
        {Layout::Aside, {Text::TutorialCheckRank}},
        {Layout::Banner, {Text::TutorialPromote}},
        {Layout::Banner, {Text::TutorialMoreClients}},
        {Layout::Banner, {Text::TutorialUpgradeStaff, Text::TutorialStaffBenefit}},
        // The longest name that an employee is given stands in the middle.
        {Layout::Banner,
         {Text::TutorialGreat, Text::TutorialWillLevelUp},
         "\n" + texts::upperCase(longestName) + " "},
        {Layout::Banner, {Text::UpgradeClub, Text::TutorialClubBenefit}},
        {Layout::Banner, {Text::TutorialNoLiquor, Text::TutorialFillFridge}},
        {Layout::Banner, {Text::TutorialPayBills, Text::TutorialBillsReason}, " >   "},
        {Layout::Banner, {Text::TutorialCollectCash}},
        {Layout::Banner, {Text::TutorialDirtyTable}},
        {Layout::Banner, {Text::TutorialDirtyFloor}},
        {Layout::Banner, {Text::TutorialFight}},
        {Layout::Notice, {Text::TutorialPolice}},
        {Layout::Banner, {Text::TutorialHarassment}},
        {Layout::Banner, {Text::TutorialWaitingForOrders}},
        {Layout::Banner, {Text::TutorialShiftDone}},
    };
    desktop::Typesetter typesetter;
    const std::string_view language = texts::languageCode(GetParam());
    for (const Said& one : said) {
        // The separator goes in front of each part except the first, so parts A and B joined by an
        // arrow become A, arrow, B with nothing trailing.
        std::string text;
        for (const Text part : one.parts)
            text += (text.empty() ? "" : one.between) + shell::tx(root, part, shell::Case::Upper);
        TutorialMessage message(root, one.layout);
        message.show(text);
        // Casting to a reference throws if the child is missing its text type, so the test fails
        // here instead of measuring nothing.
        const auto& field = dynamic_cast<const stage::TextField&>(*message.child("txx"));
        // The language goes into the measurement along with the text, so each translation is
        // judged as it would be set. It may not spill out of its card, split a word or need a
        // character that the font lacks.
        const desktop::TextFit fit = typesetter.measure(field.block(), language);
        EXPECT_FALSE(fit.overflows) << text;
        EXPECT_FALSE(fit.breaksWord) << text;
        EXPECT_FALSE(fit.lacksGlyphs) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LessonTexts, ::testing::ValuesIn(texts::allLanguages),
                         [](const auto& info) { return std::string(texts::languageCode(info.param)); });

}  // namespace
}  // namespace velmora::interface
