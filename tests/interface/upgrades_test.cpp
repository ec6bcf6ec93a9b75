/*
 * Drives a running club through the interface with taps and single frames, and checks how upgrades
 * and promotions charge the player, count down, finish and move from panel to panel. Each test
 * prepares `userVars` or `root`, opens a panel, and then reads the effects back from saved values,
 * the current panel and named nodes of the display tree. Two fixtures build on the shared running
 * club: one enters construction mode and picks objects by their markers, the other starts with a
 * club value high enough for promotions. Time passes only as frames are run, so waits are either a
 * fixed number of frames or a condition with a frame limit. Countdown checks allow a second of
 * drift where the club has already run on under the panel.
 */
#include <gmock/gmock.h>

#include "club/characters/behaviours.h"
#include "club/characters/kind.h"
#include "club/overlay/announcements.h"
#include "club/overlay/interface_layer.h"
#include "club/scene/scene.h"
#include "interface/panels/construction_panels.h"
#include "interface/panels/upgrade_panels.h"
#include "stage/input.h"
#include "stage/stage.h"
#include "support/running_club.h"

namespace velmora::interface {
namespace {

using shell::Item;
using shell::Panel;
using shell::SceneId;
using texts::Line;

constexpr shell::Key table1 = key::level(Item::Table1);
constexpr shell::Key table1Timer = key::upTimer(Item::Table1);
// Compared as text with the `what` of each action bubble, which is how the helper below recognises
// the construction sign's bubble among the others.
constexpr int constructionPoint = 6;

// Both helpers use fatal assertions, and these leave only the helper itself. A test therefore
// still checks the resulting panel before it relies on a pick.
struct Upgrades : testing::RunningClub {
    /// Opens construction mode as a player does, by the construction sign's bubble.
    void enterConstructionMode() {
        enter();
        // The camera must look at the construction site first, because the search below accepts
        // only a bubble that is visible.
        root.camWhat = {SceneId::Construction};
        std::string bubble;
        ASSERT_TRUE(game.until(
            [&] {
                // Which of the four bubbles serves the sign is not assumed. All are searched on
                // every attempt, and the path is kept so that the press can look up the node
                // again.
                for (int number : oneTo(4)) {
                    const std::string path = "interr.gameplay.actions.mc_" + std::to_string(number);
                    if (get(path + ".what") == std::to_string(constructionPoint) &&
                        get(path + ".visible") == "1")
                        bubble = path;
                }
                return !bubble.empty();
            },
            200));
        game.frames(10);
        // The position is read only now, after ten more frames, so the press lands where the
        // bubble stands and not where it first appeared.
        pressAt(game.game().find(bubble).node->toStage());
        ASSERT_EQ(club::panel(root), Panel::Construction);
        ASSERT_TRUE(root.constructionOn);
    }

    // Press and release come with no frame between them, which makes a tap without movement. The
    // 25 frames afterwards let its effects play out, so callers see a state that has already moved
    // on.
    void pressAt(stage::Point point) {
        root.display.input().press(point);
        root.display.input().release();
        game.frames(25);
    }

    /// Brings an object into view, then taps its marker.
    void pick(Item item, int row) {
        root.camWhat = club::Scene::idOf(item);
        game.frames(40);
        const std::string marker = "ob_" + std::to_string(row);
        const stage::Point at = game.game().find("interr.panell.boxx_51." + marker).node->toStage();
        // A marker off the stage could not be tapped by a player, so a camera that failed to
        // arrive within the 40 frames is reported here and not as a puzzling wrong panel later.
        ASSERT_TRUE(stage::stageRect.contains(at)) << marker << " at " << at.x << ", " << at.y;
        tap(marker);
    }

    stage::Node& object(Item item) { return club::scene(root).furnitureOf(item); }
};

TEST_F(Upgrades, ATableIsBoughtWaitedForAndTheNextFinishedWithGold) {
    userVars[key::gold] = 1;
    enterConstructionMode();
    pick(Item::Table1, 1);
    ASSERT_EQ(club::panel(root), Panel::ObjectUpgrade);
    EXPECT_EQ(get("constructionWhat"), "table_1");
    EXPECT_EQ(get("constructionCost"), "table");
    EXPECT_EQ(get("constructionOb"), "ob_1");
    game.frames(10);
    // The preview shows the level to come while the record keeps the old one.
    EXPECT_EQ(club::scene(root).furnitureOf(Item::Table1).level(), 2);
    EXPECT_EQ(userVars[table1], 1);

    const double notoriety = userVars[key::notoriety];
    tap("mc_2");
    // The price is 750 times the current level: 750 at level 1, then 2 * 750 = 1500 at level 2,
    // which leaves 250000 - 750 - 1500 = 247750 after the second purchase.
    EXPECT_EQ(userVars[key::cash], 250000 - 750);
    // The club runs under the panel, and its one-second job has counted a second down since.
    EXPECT_NEAR(userVars[table1Timer], shell::minutes(5), shell::seconds(1));
    EXPECT_NEAR(userVars[key::notoriety], notoriety + 5, 0.5);
    EXPECT_NEAR(userVars[key::notorietyTimer], 900, shell::seconds(1));
    EXPECT_EQ(club::panel(root), Panel::UpgradeTimer);

    tap("mc_0");
    EXPECT_EQ(club::panel(root), Panel::Construction);
    // Five minutes pass under construction mode, and the level rises by itself.
    userVars[table1Timer] = shell::seconds(2);
    // The saved timer was cut to two seconds, so the wait covers only the end of the countdown.
    // The level must rise with no further tap.
    ASSERT_TRUE(game.until([&] { return userVars[table1] == 2; }, 200));

    pick(Item::Table1, 1);
    tap("mc_2");
    EXPECT_EQ(userVars[key::cash], 250000 - 750 - 2 * 750);
    EXPECT_NEAR(userVars[table1Timer], shell::minutes(90), shell::seconds(1));
    ASSERT_EQ(club::panel(root), Panel::UpgradeTimer);
    // 90 minutes cost the most gold, which the player lacks: nothing happens.
    tap("mc_2");
    EXPECT_EQ(club::panel(root), Panel::UpgradeTimer);
    // Ninety minutes at 7.5 minutes a piece would be 12 gold, but the price is capped at 5. One
    // piece is too little, and the refusal must neither charge nor close the panel.
    EXPECT_EQ(userVars[key::gold], 1);

    // Exactly the price, so this also checks that a player with no gold to spare can still buy.
    userVars[key::gold] = 5;
    tap("mc_2");
    EXPECT_EQ(userVars[key::gold], 0);
    EXPECT_EQ(club::panel(root), Panel::Construction);
    EXPECT_TRUE(root.constructionOn);
    // Paying closes the timer panel first and the level follows some frames later, hence a wait
    // where a direct comparison would fail.
    ASSERT_TRUE(game.until([&] { return userVars[table1] == 3; }, 40));

    tap("mc_0");
    EXPECT_EQ(club::panel(root), Panel::Hud);
    EXPECT_FALSE(root.constructionOn);
}

TEST_F(Upgrades, EachOfTheEighteenObjectsCanBeBroughtIntoViewAndPicked) {
    enterConstructionMode();
    for (int row : oneTo(shell::itemCount)) {
        // Marker names count from 1 while the table counts from 0, so `ob_1` belongs to
        // `constructionRows[0]`.
        const Item item = constructionRows[row - 1].item;
        pick(item, row);
        const Panel expected = shell::isExterior(item) ? Panel::ExteriorUpgrade : Panel::ObjectUpgrade;
        ASSERT_EQ(club::panel(root), expected) << row;
        EXPECT_EQ(root.constructionWhat, item) << row;
        // Closing the panel brings back construction mode, the state that the next pick starts
        // from.
        tap("mc_0");
        ASSERT_EQ(club::panel(root), Panel::Construction) << row;
    }
}

TEST_F(Upgrades, ATopLevelObjectIsRefusedAndADragPicksNothing) {
    userVars[table1] = 3;
    enterConstructionMode();
    pick(Item::Table1, 1);
    EXPECT_EQ(club::panel(root), Panel::Construction);
    EXPECT_EQ(root.dialOn, Line::FullyUpgraded);
    EXPECT_EQ(userVars[table1], 3);

    // Cleared so that the line from the refused pick does not linger into the drag.
    root.dialOn = Line::None;
    root.camWhat = club::Scene::idOf(shell::tableItem(2));
    game.frames(40);
    const stage::Point marker = game.game().find("interr.panell.boxx_51.ob_2").node->toStage();
    stage::Input& input = root.display.input();
    // The pointer goes 40 to the right and comes back, so it is released exactly where it was
    // pressed. Only the movement in between tells this from a tap, and it must be enough to keep
    // the marker from being picked. The frames between the steps let the club see each position.
    input.press(marker);
    game.frames(3);
    input.move(marker + stage::Point{40, 0});
    game.frames(2);
    input.move(marker);
    game.frames(2);
    input.release();
    game.frames(10);
    EXPECT_EQ(club::panel(root), Panel::Construction);
}

TEST_F(Upgrades, TheBossesLineStandsOverTheMarkersAndItsButtonTakesItsOwnTap) {
    // A table at the top level is the simplest way to bring up the box: picking it is refused with
    // a spoken line.
    userVars[table1] = 3;
    enterConstructionMode();
    pick(Item::Table1, 1);
    ASSERT_EQ(root.dialOn, Line::FullyUpgraded);

    // Table 2's marker comes to lie under the button of the box.
    const club::InterfaceLayer& layer = club::interr(root);
    game.frames(20);
    const stage::Point button = layer.dial.asClip()->child("mc_1")->toStage();
    const ConstructionRow& table2 = constructionRows[1];
    // With no object to follow, the camera takes its place from `cntSx` and `cntSy`, which are set
    // below.
    root.camWhat = {};
    // Solves for the scene offset that puts the marker on the button, since marker = object
    // position + row offset + scene offset. With a button at x 300, an object at 500 and a row
    // offset of 20, the scene goes to 300 - 500 - 20 = -220, and 500 + 20 - 220 is 300 again.
    const stage::Point offset =
        button - club::scene(root).positionOf(club::Scene::idOf(table2.item)) - table2.offset;
    root.cntSx = offset.x;
    root.cntSy = offset.y;
    game.frames(30);
    const stage::Node& marker = *game.game().find("interr.panell.boxx_51.ob_2").node;
    const stage::Point away = marker.toStage() - button;
    // The test means something only if the marker could have taken the tap, so the button must
    // really lie within its reach.
    ASSERT_LT(std::hypot(away.x, away.y), ConstructionMarker::reach);

    const auto& children = layer.children();
    // Children are compared by address. A node that is not a direct child would give the number of
    // children, one past the last index.
    const auto indexOf = [&](const stage::Node& node) {
        return std::ranges::find_if(children, [&](const auto& child) { return child.get() == &node; }) -
               children.begin();
    };
    EXPECT_GT(indexOf(layer.dial), indexOf(layer.panell)) << "drawn after the markers, so over them";
    EXPECT_EQ(stage::pointerTarget(root, button), layer.dial.asClip()->child("mc_1")->asClip()->child("bt"));

    root.display.input().press(button);
    root.display.input().release();
    game.frames(25);
    // The tap closes the box, and the panel staying on Construction shows that it did not also go
    // through to the marker below.
    EXPECT_EQ(root.dialOn, Line::None);
    EXPECT_EQ(club::panel(root), Panel::Construction) << "the marker under the button is not picked";
}

TEST_F(Upgrades, NoNamePlateCoversAnotherMarkerOrLeavesTheViewWhereverTheCameraGoes) {
    // Ticks included, a ring reaches this far from its middle.
    constexpr double ringReach = 61;
    // The top 62 units of the stage do not count as view, so plates must stay below them.
    constexpr stage::Rect view{0, 62, stage::stageWidth, stage::stageHeight - 62};
    constexpr double slack = 0.5;
    // A running upgrade puts its countdown under the name: table 2, among three tables and the stage, too.
    for (const Item item :
         {shell::tableItem(2), shell::tableItem(6), Item::Bar1, Item::Cabins, Item::Parking})
        userVars[key::upTimer(item)] = shell::minutes(30);
    enterConstructionMode();

    const auto part = [&](int row, const char* name) -> const stage::Node& {
        return *game.game().find("interr.panell.boxx_51.ob_" + std::to_string(row) + "." + name).node;
    };
    // Distance from a point to the nearest point of a rectangle, and 0 when the point is inside.
    // For a rectangle spanning x 10 to 50 and y 10 to 30, the point (53, 34) clamps to (50, 30),
    // which gives hypot(3, 4) = 5.
    const auto apart = [](const stage::Rect& rect, stage::Point point) {
        return std::hypot(point.x - std::clamp(point.x, rect.x, rect.right()),
                          point.y - std::clamp(point.y, rect.y, rect.bottom()));
    };
    // Both sides of the shared area must exceed the slack, so plates that merely touch along an
    // edge do not count as overlapping.
    const auto overlap = [](const stage::Rect& a, const stage::Rect& b) {
        return a.intersected(b).width > slack && a.intersected(b).height > slack;
    };
    // Checks one camera position: every visible plate must lie inside the view, clear of the other
    // objects' rings and stars, and clear of the other plates. `where` goes into the messages,
    // because the same checks run for many positions.
    const auto look = [&](const std::string& where) {
        std::vector<stage::Rect> plates;
        for (int row : oneTo(shell::itemCount)) {
            const stage::Node& shown = part(row, "plates");
            // Hidden plates pass without a check, so hiding all of them would satisfy this
            // function. The loop over centred objects at the end of the test rules that out.
            if (!shown.shown()) continue;
            const stage::Rect seen = shown.stageBounds();
            EXPECT_TRUE(seen.x >= view.x - slack && seen.right() <= view.right() + slack &&
                        seen.y >= view.y - slack && seen.bottom() <= view.bottom() + slack)
                << "ob_" << row << "'s plates stand out of view " << where;
            for (int other : oneTo(shell::itemCount)) {
                if (other == row) continue;
                EXPECT_GE(apart(seen, part(other, "boxx").toStage()), ringReach - slack)
                    << "ob_" << row << "'s plates cover ob_" << other << "'s ring " << where;
                EXPECT_FALSE(overlap(seen, part(other, "lvlBoxx").stageBounds()))
                    << "ob_" << row << "'s plates cover ob_" << other << "'s star " << where;
            }
            // Comparing only with plates already collected tests each pair once.
            for (const stage::Rect& before : plates)
                EXPECT_FALSE(overlap(seen, before)) << "ob_" << row << "'s plates cover others " << where;
            plates.push_back(seen);
        }
    };

    club::Scene& cnt = club::scene(root);
    const stage::Rect limits = cnt.limits();
    root.camWhat = {};
    // Walks the view over the scene in steps of 40. The upper bounds subtract the stage's size, so
    // the view's far edge never passes the limits.
    for (double x = limits.x; x <= limits.right() - stage::stageWidth; x += 40) {
        for (double y = limits.y; y <= limits.bottom() - stage::stageHeight; y += 40) {
            // The scene moves opposite to the view, hence the minus signs. Both the camera's
            // offset and the scene's own position are set, so one frame is enough at each stop and
            // no glide has to be waited for.
            root.cntSx = -x;
            root.cntSy = -y;
            cnt.moveTo({-x, -y});
            game.frames(1);
            look("with the view at " + std::to_string(x) + ", " + std::to_string(y));
        }
    }
    // Each object that the camera centres shows its name.
    for (int row : oneTo(shell::itemCount)) {
        root.camWhat = club::Scene::idOf(constructionRows[row - 1].item);
        game.frames(40);
        EXPECT_TRUE(part(row, "plates").shown()) << "ob_" << row;
        // The countdown must show for exactly the objects whose timer was started above, so a
        // plate without one is checked as well.
        EXPECT_EQ(part(row, "timerBoxx").shown(), userVars[key::upTimer(constructionRows[row - 1].item)] > 0)
            << "ob_" << row;
        look("with the camera on ob_" + std::to_string(row));
    }
}

TEST_F(Upgrades, BonusLinesSlideInUnderTheRightBorderOfTheirPanel) {
    constexpr shell::Row dancer{shell::StaffType::Stripper, 1};
    userVars.setFlag(key::staff(dancer), true);
    root.staff = 1;
    root.staffTypee = dancer.type;
    root.constructionWhat = Item::Bar1;
    enter();
    // Where the gold of each panel's frame begins on the right.
    for (const auto& [shown, border] : {std::pair{Panel::LevelUp, 728.0}, {Panel::ObjectUpgrade, 772.0}}) {
        club::openPanel(root, shown);
        const std::string panel = "interr.panell.boxx_" + std::to_string(static_cast<int>(shown));
        // Every frame is checked, because a line could cross the border during its slide and still
        // come to rest in the right place.
        for (int frame = 0; frame < 60; ++frame) {
            game.frames(1);
            for (int line : oneTo(3)) {
                const stage::Node* bonus = game.game().find(panel + ".upTx_" + std::to_string(line)).node;
                if (bonus == nullptr || !bonus->shown()) continue;
                stage::Rect seen = bonus->stageBounds();
                // What counts is the visible part. The mask is given in the line's own
                // coordinates, so the line's stage matrix carries it over before the two
                // rectangles are intersected. A line still wholly hidden by its mask leaves an
                // empty rectangle, which passes.
                if (bonus->mask) seen = seen.intersected(bonus->stageMatrix()(*bonus->mask));
                ASSERT_TRUE(seen.empty() || seen.right() <= border + 0.5)
                    << panel << " line " << line << " reaches " << seen.right() << " on frame " << frame;
            }
        }
        // Going back to the club between the two panels makes the second one open afresh.
        club::openPanel(root, Panel::Hud);
        game.frames(5);
    }
}

TEST_F(Upgrades, TheExteriorCostsItsPriceTimesItsLevelAndFallsShortToTheGetCashPanel) {
    enterConstructionMode();
    root.camWhat = {SceneId::Facade};
    game.frames(40);
    tap("ob_17");
    ASSERT_EQ(club::panel(root), Panel::ExteriorUpgrade);
    EXPECT_EQ(root.fromUpgradeMap, 1);

    // One short of the level 1 price of 25000. The shortfall must start no timer, and must
    // remember the panel that sent the player to buy cash.
    userVars[key::cash] = 25000 - 1;
    tap("mc_2");
    EXPECT_EQ(club::panel(root), Panel::GetCash);
    EXPECT_EQ(root.fromBuyPage, Panel::ExteriorUpgrade);
    EXPECT_EQ(userVars[key::upTimer(Item::Facade)], 0);
    EXPECT_TRUE(root.constructionOn);

    show(Panel::ExteriorUpgrade);
    userVars[key::cash] = 25000;
    tap("mc_2");
    EXPECT_EQ(userVars[key::cash], 0);
    EXPECT_NEAR(userVars[key::upTimer(Item::Facade)], shell::minutes(45), shell::seconds(1));
    EXPECT_EQ(club::panel(root), Panel::UpgradeTimer);
    tap("mc_0");
    // While the countdown runs, a pick of the exterior goes on to the timer.
    tap("ob_17");
    EXPECT_EQ(club::panel(root), Panel::UpgradeTimer);
    tap("mc_0");

    // Sets up the second purchase directly: level 2 with no countdown running. The price is now
    // 25000 * 2 = 50000, which the cash set below covers exactly.
    userVars[key::level(Item::Facade)] = 2;
    userVars[key::upTimer(Item::Facade)] = 0;
    userVars[key::cash] = 50000;
    show(Panel::ExteriorUpgrade);
    // The building shows its next level once it has shaken.
    EXPECT_EQ(get("interr.panell.boxx_53.bg.boxx.facade.frame"), "4");
    tap("mc_2");
    EXPECT_EQ(userVars[key::cash], 0);
    EXPECT_NEAR(userVars[key::upTimer(Item::Facade)], shell::minutes(90), shell::seconds(1));
}

TEST_F(Upgrades, OnlyItsOwnPanelsAndTheGetCashPanelKeepConstructionMode) {
    enterConstructionMode();
    show(Panel::GetCash);
    EXPECT_TRUE(root.constructionOn);
    // Goes back to Construction first, so the panel that ends the mode is opened from within it
    // and not from the cash panel.
    show(Panel::Construction);
    show(Panel::TopClubs);
    EXPECT_FALSE(root.constructionOn);
}

TEST_F(Upgrades, LeavingThePreviewPutsTheObjectBackWhereItStood) {
    enterConstructionMode();
    root.camWhat = club::Scene::idOf(Item::Bar1);
    game.frames(40);
    // Taken before the preview starts to shake the object. The later comparison is exact, so
    // leaving must restore the position itself and not just stop the movement near it.
    const stage::Point rest = object(Item::Bar1).position();
    tap("ob_10");
    ASSERT_EQ(club::panel(root), Panel::ObjectUpgrade);
    // The tap's frames leave the preview mid-shake.
    tap("mc_1");
    EXPECT_EQ(club::panel(root), Panel::Construction);
    EXPECT_EQ(object(Item::Bar1).position(), rest);
    game.frames(25);
    // The preview had raised the displayed level to the one to come. With no purchase made, it
    // must be back at 1.
    EXPECT_EQ(club::scene(root).furnitureOf(Item::Bar1).level(), 1);
}

TEST_F(Upgrades, GoldBuysOneMinuteInSevenAndAHalfFromOneToFive) {
    const struct {
        double minutes;
        double gold;
    } cases[]{{0.05, 1}, {5, 1}, {11.24, 1}, {11.25, 2}, {22.5, 3}, {45, 5}, {300, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(UpgradeTimerPanel::goldPrice(shell::minutes(c.minutes)), c.gold) << c.minutes;
}

TEST_F(Upgrades, AFinishedTrainingReturnsToTheClubAndACancelledOneToTheCard) {
    constexpr shell::Row row{shell::StaffType::Stripper, 1};
    userVars.setFlag(key::staff(row), true);
    userVars[key::gold] = 3;
    enter();
    userVars[key::staffUpTimer(row)] = shell::minutes(10);
    // The timer panel is shared between upgrades and training. These two fields tell it what it is
    // timing, so they are set before it is shown.
    root.fromUpgradeTimerTypee = 2;
    root.fromUpgradeTimerWhat = key::staffUpTimer(row);
    show(Panel::UpgradeTimer);
    tap("mc_1");
    EXPECT_EQ(club::panel(root), Panel::EmployeeCard);

    show(Panel::UpgradeTimer);
    tap("mc_2");
    // Ten minutes come to 10 / 7.5 = 1.33, so one piece of gold is taken from the three.
    EXPECT_EQ(userVars[key::gold], 2);
    EXPECT_EQ(club::panel(root), Panel::Hud);
    // Not at once: the one-second job completes it.
    EXPECT_TRUE(game.until([&] { return userVars.level(row) == 2; }, 40));
}

struct Promotions : testing::RunningClub {
    // Runs before each test's body, so a test that needs a low rank can still overwrite the value
    // before it enters the club.
    Promotions() {
        // High enough in the ranking for every promotion.
        userVars[key::clubValue] = 3000000;
    }
};

TEST_F(Promotions, TheRadioSpotChargesLocksAndClimbsToItsTarget) {
    enter();
    show(Panel::Promotions);
    const double notoriety = userVars[key::notoriety];
    tap("mc_1");
    EXPECT_EQ(userVars[key::cash], 250000 - 250);
    EXPECT_EQ(root.dialOn, Line::RadioAdsStarted);
    EXPECT_EQ(root.music, shell::Track::Party);
    EXPECT_EQ(userVars[key::notorietyTimerOf(1)], shell::minutes(2));
    EXPECT_EQ(club::panel(root), Panel::NotorietyGain);
    ASSERT_TRUE(game.until([&] { return club::panel(root) == Panel::Hud; }, 120));
    // The gain follows a curve that closes 5% of the remaining distance to its target at each
    // step. After 91 steps 0.95^91, or about 0.009, of the 10 points is still missing, so about
    // 9.9 have been added. The tolerance leaves room for what the running club changes meanwhile.
    EXPECT_NEAR(userVars[key::notoriety], notoriety + 10 * (1 - std::pow(0.95, 91)), 0.3);

    // Still locked: line 11 and no charge.
    root.dialOn = Line::None;
    show(Panel::Promotions);
    EXPECT_EQ(get("interr.panell.boxx_14.mc_1.activatedBoxx.visible"), "1");
    tap("mc_1");
    EXPECT_EQ(root.dialOn, Line::PromotionRunning);
    EXPECT_EQ(userVars[key::cash], 250000 - 250);
}

TEST_F(Promotions, TheRankGateComesBeforeTheLockAndTheLockBeforeTheCash) {
    // The first case fails on rank and lock together, so the line it expects shows which check
    // comes first. The last is short of cash alone and leads to the cash panel without a spoken
    // line.
    const struct {
        double clubValue;
        bool locked;
        double cash;
        Line line;
        Panel panel;
    } cases[]{
        // The club climbs the ranking and never falls back, so the low rank comes first.
        {10000, true, 250000, Line::PromotionNeedsRank, Panel::Promotions},
        {3000000, true, 250000, Line::PromotionRunning, Panel::Promotions},
        {3000000, false, 1999, Line::None, Panel::GetCash},
    };
    // Replaces the fixture's high value before the club starts, so the club never holds a high
    // rank ahead of the first case.
    userVars[key::clubValue] = 10000;
    enter();
    for (const auto& c : cases) {
        userVars[key::clubValue] = c.clubValue;
        userVars[key::notorietyTimerOf(3)] = c.locked ? 100 : 0;
        userVars[key::cash] = c.cash;
        root.dialOn = Line::None;
        // Passing through the club makes the promotions panel open anew for each case, with the
        // values just set.
        show(Panel::Hud);
        show(Panel::Promotions);
        tap("mc_3");
        EXPECT_EQ(root.dialOn, c.line) << c.clubValue;
        EXPECT_EQ(club::panel(root), c.panel) << c.clubValue;
        // None of the three refusals may charge anything.
        EXPECT_EQ(userVars[key::cash], c.cash);
    }
    EXPECT_EQ(root.fromBuyPage, Panel::Promotions);
}

TEST_F(Promotions, TheBillboardsLightOneAfterAnotherBeforeTheGain) {
    enter();
    show(Panel::Promotions);
    tap("mc_2");
    ASSERT_EQ(club::panel(root), Panel::Billboard);
    EXPECT_EQ(root.dialOn, Line::None);
    // A billboard's clip stands on frame 2 when it is lit.
    const auto lit = [&](int number) {
        return get("interr.panell.boxx_54.bg.boxx.billboard_" + std::to_string(number) + ".frame") == "2";
    };
    // The tap's frames have passed the 25th of the animation; the 45th lights the one on the right.
    EXPECT_FALSE(lit(4));
    // The wait ends on the first frame that finds billboard 4 lit, which makes the check that 3 is
    // still dark meaningful. Once billboard 1 lights, 2 and 3 must be lit already.
    ASSERT_TRUE(game.until([&] { return lit(4); }, 30));
    EXPECT_FALSE(lit(3));
    ASSERT_TRUE(game.until([&] { return lit(1); }, 50));
    EXPECT_TRUE(lit(2) && lit(3));
    ASSERT_TRUE(game.until([&] { return club::panel(root) == Panel::NotorietyGain; }, 70));
    EXPECT_EQ(root.dialOn, Line::BillboardAdsStarted);
    EXPECT_EQ(root.camWhat, SceneId{SceneId::Facade});
}

TEST_F(Promotions, TheGuestsComeAndTheNewHoldReplacesTheOld) {
    userVars[key::notorietyTimer] = shell::minutes(8);
    enter();
    show(Panel::Promotions);
    tap("mc_3");
    // The new hold of four minutes takes the place of the eight that were left. Neither the longer
    // of the two nor their sum of twelve is kept.
    EXPECT_EQ(userVars[key::notorietyTimer], shell::minutes(4));
    EXPECT_EQ(root.camWhat, SceneId::character(club::djSlot));
    EXPECT_EQ(club::characterIn(root, club::djSlot).typee, club::Kind::Dj);
    EXPECT_TRUE(club::characterIn(root, club::djSlot).present());

    // The first promotion's gain has to play out and return to the club before the next one is
    // started.
    ASSERT_TRUE(game.until([&] { return club::panel(root) == Panel::Hud; }, 120));
    show(Panel::Promotions);
    tap("mc_4");
    EXPECT_EQ(club::characterIn(root, club::celebritySlot).typee, club::Kind::Celebrity);
}

TEST_F(Promotions, TheGainStopsShortOfAHundredAndOnlyAJustUnlockedCardShines) {
    // Ten more points from here would pass 100, so this start brings out the upper limit.
    userVars[key::notoriety] = 95;
    enter();
    root.fromPromoUnlock = 3;
    show(Panel::Promotions);
    for (int card : oneTo(4)) {
        EXPECT_EQ(get("interr.panell.boxx_14.mc_" + std::to_string(card) + ".flashFx.visible"),
                  card == 3 ? "1" : "0");
    }
    // Opening the panel uses up the mark, so the card does not shine again the next time.
    EXPECT_EQ(root.fromPromoUnlock, 0);
    tap("mc_1");
    ASSERT_TRUE(game.until([&] { return userVars[key::notoriety] >= 99.5; }, 100));
    // One more frame lets the text catch up with the value. It is rounded, so it reads 100 %
    // although the value itself stays below 100.
    game.frames(1);
    EXPECT_EQ(get("interr.panell.boxx_15.notorietyBoxx.boxx.txx"), "100 %");
    ASSERT_TRUE(game.until([&] { return club::panel(root) == Panel::Hud; }, 100));
    EXPECT_LT(userVars[key::notoriety], 100);
}

}  // namespace
}  // namespace velmora::interface
