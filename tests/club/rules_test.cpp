/*
 * Plays the rules of a running club: a test writes the saved values in userVars, enters the club,
 * lets frames pass and reads back values, panels, lines and sounds. Timers are set close to their
 * end, or very far from it, so that an event falls inside the frames a test runs or stays out of
 * them. Values that the entry itself must see are written before it. Sounds pile up until
 * takeEffects() collects them, so tests that look at sounds empty that list first.
 */
#include <gmock/gmock.h>

#include "club/characters/character.h"
#include "club/overlay/feedback.h"
#include "club/rules/economy.h"
#include "club/rules/progress.h"
#include "club/scene/scene.h"
#include "shell/navigation.h"
#include "stage/stage.h"
#include "support/running_club.h"

namespace velmora::club {
namespace {

using shell::Bill;
using shell::Item;
using shell::Panel;
using shell::Row;
using shell::Sfx;
using shell::StaffType;
using texts::Line;
using ClubRules = testing::RunningClub;

// In milliseconds, the unit in which the platform clock is read and the time stamp is stored.
constexpr double hour = 3'600'000;

TEST_F(ClubRules, AFullScreenPanelStopsTheClubButNotItsBills) {
    enter();
    EXPECT_EQ(root.display.frameRate, 20);
    show(Panel::GameMenu);
    const double offers = userVars[key::newStaffTimer];
    const double taxes = userVars[key::billsTimer(Bill::Taxes)];
    // 31 frames take 30 from the taxes timer, so one of them does not count for the bills. The
    // timer for staff offers must not move at all meanwhile.
    game.frames(31);
    EXPECT_EQ(root.display.frameRate, 30);
    EXPECT_EQ(userVars[key::newStaffTimer], offers);
    EXPECT_EQ(userVars[key::billsTimer(Bill::Taxes)], taxes - 30);
    // The tap closes the panel. The offers timer is compared straight afterwards, so the tap has
    // to let the club run on before it returns.
    tap("mc_1");
    EXPECT_LT(userVars[key::newStaffTimer], offers);
}

TEST_F(ClubRules, TheClubLoopsRunOnceMoreAsAPanelOpensAndResumeAFrameAfterItCloses) {
    enter();
    const Character& client = scene(root).character(clientSlots.front());
    ASSERT_TRUE(client.present());
    // Each call also runs one frame of the game, so the calls below are steps of the test as much
    // as measurements, and their order matters.
    const auto energyUsed = [&] {
        const double before = client.energy;
        game.frames(1);
        return before - client.energy;
    };
    // Drops the sounds of the entry, because the match below allows the panel's sound and no
    // other.
    game.takeEffects();
    openPanel(root, Panel::Roster);
    // The switch frame: the club pauses itself before its characters' turn, and the panel's sound plays.
    EXPECT_EQ(energyUsed(), 0);
    EXPECT_EQ(root.slowmotion, 1);
    EXPECT_TRUE(root.pausedd);
    EXPECT_EQ(root.display.frameRate, 30);
    EXPECT_THAT(game.takeEffects(), ::testing::ElementsAre(Sfx::PanelOpened));
    // Going from one open panel to another makes no second opening sound, even over ten frames.
    openPanel(root, Panel::Fire);
    game.frames(10);
    EXPECT_THAT(game.takeEffects(), ::testing::Not(::testing::Contains(Sfx::PanelOpened)));

    closePanel(root);
    // The frame right after closing still costs the client no energy, though it already brings the
    // frame rate back to 20. The next one costs the usual 1.6.
    EXPECT_EQ(energyUsed(), 0);
    EXPECT_EQ(root.display.frameRate, 20);
    EXPECT_NEAR(energyUsed(), 1.6, 1e-9);
}

TEST_F(ClubRules, HandlersOfAClubLeftEarlierInTheFrameDoNothing) {
    enter();
    root.clearPlace();
    // Handlers run in the order they were added. The first leaves the club in the middle of the
    // frame, so the second, which would write to testTxx, must be skipped although it was already
    // waiting.
    root.addHandler(shell::gotoSubMenu);
    root.addHandler([](GameRoot& left) { left.testTxx = "ran"; });
    game.frames(1);
    EXPECT_NE(root.testTxx, "ran");
    EXPECT_EQ(root.cnt, nullptr);
    EXPECT_EQ(root.slowmotion, 1);
}

TEST_F(ClubRules, RestedStaffComeOnShiftOneOfAKindPerCheckIntoTheFirstFreeSlots) {
    // Rows 2, 5 and 7 are hired and have no break left, so all three could start at the first
    // check. That they come one by one shows the limit of one for each kind of staff.
    for (int slot : {2, 5, 7}) {
        userVars.setFlag(key::staff(Row{StaffType::Stripper, slot}), true);
        userVars[key::staffBreak(Row{StaffType::Stripper, slot})] = 0;
    }
    userVars.setFlag(key::staff(Row{StaffType::Busboy, 1}), true);
    game.enterClub();
    game.frames(5);
    const auto onShift = [&] {
        std::vector<int> rows;
        // Walks the slots in their own order and notes the staff row in each filled one. The order
        // of the result therefore shows who got which slot: 2, 5 means that row 2 stands before
        // row 5.
        for (int slot : stripperSlots) {
            if (const Character& stripper = scene(root).character(slot); stripper.present())
                rows.push_back(stripper.staff);
        }
        return rows;
    };
    // The first check comes on the fifth frame of the visit, and then one each twenty frames.
    EXPECT_THAT(onShift(), ::testing::ElementsAre(2));
    // The busboy arrives in the same check as the first dancer, because the limit holds for each
    // kind and not for the check as a whole.
    EXPECT_TRUE(scene(root).character(busboySlots.front()).present());
    game.frames(20);
    EXPECT_THAT(onShift(), ::testing::ElementsAre(2, 5));
    game.frames(20);
    EXPECT_THAT(onShift(), ::testing::ElementsAre(2, 5, 7));
    EXPECT_TRUE(userVars.onShift(Row{StaffType::Stripper, 7}));
}

TEST_F(ClubRules, WithThePeriodicCheckSwitchedOffTheBillsStillFallDue) {
    userVars.setFlag(key::staff(Row{StaffType::Barmaid, 1}), true);
    userVars[key::billsTimer(Bill::Taxes)] = 50;
    game.enterClub();
    // Set before any counted frame has run, so even the first check, which is due on the fifth
    // frame, is held back.
    root.lockCode = shell::Block::PeriodicCheck;
    game.frames(5);
    const double saveTimer = root.saveTimer;
    // With the 5 frames before, 60 have passed, more than the 50 left on the taxes timer. The bill
    // must be there, while the save timer has not moved and the barmaid is not on shift.
    game.frames(55);
    EXPECT_EQ(root.saveTimer, saveTimer);
    EXPECT_FALSE(userVars.onShift(Row{StaffType::Barmaid, 1}));
    EXPECT_EQ(userVars[key::bills(Bill::Taxes)], root.cost.of(Bill::Taxes));
}

TEST_F(ClubRules, TheBestClubIsCongratulatedOnceButNotAfterItsRewardWasCollected) {
    // The two values of the last achievement differ in one thing: with 2 the message may still
    // come, with 3 the reward has been collected and it must not.
    for (const double rankOne : {2, 3}) {
        SCOPED_TRACE(rankOne);
        // With the other achievements marked as reached, none of them is left to be announced
        // while the test waits for the panel.
        for (int number : oneTo(shell::achievementCount)) userVars.setFlag(key::ac(number), true);
        userVars[key::ac(shell::achievementCount)] = rankOne;
        userVars.setFlag(key::clubFinalRankMsg, true);
        userVars[key::clubValue] = 1e9;
        userVars[key::doruvEvents] = 8;
        enter();
        // Puts the next tip far beyond the frames of this test.
        root.duvodTipTimer = 1e9;
        // As a drag does: the message waits for a free camera.
        root.camWhat = {};
        ASSERT_EQ(root.rank, 1);

        const bool shown = game.until([&] { return panel(root) == Panel::BestClub; }, 400);
        EXPECT_EQ(shown, rankOne == 2);
        // The flag is used up exactly when the panel was shown; with the reward collected it stays
        // on.
        EXPECT_EQ(userVars.isOff(key::clubFinalRankMsg), shown);
        closePanel(root);
        // Closing the panel must not bring it back, so another 400 frames are watched.
        EXPECT_FALSE(game.until([&] { return panel(root) == Panel::BestClub; }, 400));
    }
}

TEST_F(ClubRules, TheDeveloperToolStaysInFrontOfWhatTheClubAddsLater) {
    enter();
    ASSERT_NE(root.TestToolMc, nullptr);
    const stage::Node& later = root.add<stage::Clip>("later");
    game.frames(1);
    // Children with a higher index are drawn in front. The new clip was added after the tool, yet
    // one frame later the tool holds the last index again.
    EXPECT_EQ(root.indexOf(*root.TestToolMc), root.childCount() - 1);
    EXPECT_LT(root.indexOf(later), root.indexOf(*root.TestToolMc));
}

TEST_F(ClubRules, IncomeOverflowsTheSafeButCountsInFullAndChangesTheRank) {
    enter();
    const double value = userVars[key::clubValue];
    // The safe ends at its limit of 1000, but the club's value grows by all 15000. A cap on the
    // amount before it is added to the value would break the rank, which is worked out from that
    // value.
    cashGo(root, {}, 15000);
    EXPECT_EQ(userVars[key::safeCash], 1000);
    EXPECT_EQ(userVars[key::clubValue], value + 15000);
    EXPECT_EQ(userVars[key::cashValue], value + 15000 - 10000);
    EXPECT_EQ(root.rank, 16);
    EXPECT_EQ(panel(root), Panel::TopClubs);
}

TEST_F(ClubRules, ABillWarningWaitsForTheLineThatIsShowing) {
    enter();
    dialGo(root, Line::OfficerDemand);
    userVars[key::billsTimer(Bill::Taxes)] = 1;
    // This call takes the timer from 1 to its end and so charges the 300, but the officer's line
    // keeps its place. The warning is not lost: the next call finds the bill still unpaid and
    // shows it once no line is on.
    checkBills(root);
    EXPECT_EQ(userVars[key::bills(Bill::Taxes)], 300);
    EXPECT_EQ(root.dialOn, Line::OfficerDemand);
    root.dialOn = Line::None;
    checkBills(root);
    EXPECT_EQ(root.dialOn, Line::BillsUnpaid);
}

TEST_F(ClubRules, TenWarningsSeizeTheClubWithOneAlarm) {
    const Row dancer{StaffType::Stripper, 1};
    userVars.setFlag(key::staff(dancer), true);
    enter();
    // Warnings are added up over all bills: 7 and 3 make the ten, though neither bill has ten of
    // its own.
    userVars[key::billsWarnings(Bill::Building)] = 7;
    userVars[key::billsWarnings(Bill::Taxes)] = 3;
    userVars[key::bills(Bill::Building)] = 1750;
    userVars[key::bills(Bill::Police)] = 200;
    game.takeEffects();
    game.frames(200);
    EXPECT_EQ(panel(root), Panel::Seizure);
    // Only the 1750 for the building is demanded; the 200 for the police, a bill without warnings,
    // is not part of it.
    EXPECT_EQ(userVars[key::seizure], 1750);
    EXPECT_FALSE(userVars.hired(dancer));
    // Counted over all 200 frames, so an alarm that sounded again while the panel is open would
    // fail here.
    EXPECT_EQ(std::ranges::count(game.takeEffects(), Sfx::BossWorried), 1);
}

TEST_F(ClubRules, AnUpgradeRaisesOneLevelAndNeverPassesTheTop) {
    const Row trained{StaffType::Barmaid, 1};
    const Row best{StaffType::Bouncer, 3};
    const Row gone{StaffType::Stripper, 2};
    // One row has room to rise and the other is already at level 10, the highest. The third row is
    // left unhired on purpose and only gets a timer.
    for (const auto& [row, level] : {std::pair{trained, 4}, {best, 10}}) {
        userVars.setFlag(key::staff(row), true);
        userVars[key::staffLvl(row)] = level;
    }
    enter();
    userVars[key::upTimer(Item::Bar1)] = 100;
    userVars[key::upTimer(Item::Safe)] = 100;
    userVars[key::level(Item::Safe)] = 3;
    for (const Row row : {trained, best, gone}) userVars[key::staffUpTimer(row)] = 100;
    game.takeEffects();
    // The step is far longer than the 100 left on the timers, yet a finished upgrade gives one
    // level and no more: 4 becomes 5, and the bar goes to 2. The safe at 3 and the bouncer at 10
    // stay where they are.
    checkUpgradesTimer(root, 1e6);
    EXPECT_EQ(userVars[key::level(Item::Bar1)], 2);
    EXPECT_EQ(userVars[key::level(Item::Safe)], 3);
    EXPECT_EQ(userVars[key::upTimer(Item::Bar1)], 0);
    EXPECT_EQ(userVars.level(trained), 5);
    EXPECT_EQ(userVars.level(best), 10);
    // A row that is not hired keeps its training where it stood.
    EXPECT_EQ(userVars[key::staffUpTimer(gone)], 100);
    // The bouncer's sound is expected although his level could not rise. Other sounds may come as
    // well, hence the superset.
    EXPECT_THAT(game.takeEffects(), ::testing::IsSupersetOf({Sfx::WomanPleased, Sfx::BouncerPleased}));
}

TEST_F(ClubRules, TimeAwayIsCaughtUpAtEntry) {
    const struct {
        double hours, stock, safe, building, taxes;
    } cases[]{{-5, 192, 0, 0, 0},
              {0.48, 192, 0, 0, 0},
              {1, 190, 250, 0, 0},
              {24, 154, 6000, 250, 0},
              {144, 0, 10000, 750, 600}};
    userVars[key::level(Item::Safe)] = 3;
    userVars[key::beersInventory] = 192;
    const shell::Record start = userVars;
    for (const auto& [hours, stock, safe, building, taxes] : cases) {
        SCOPED_TRACE(hours);
        // Entering the club changes the record, so each case starts again from the same copy;
        // otherwise bills and stock would carry over from the case before.
        userVars = start;
        userVars[key::timeStamp] = root.platform.clock.now() - hours * hour;
        shell::gotoGameplay(root);
        EXPECT_EQ(userVars[key::beersInventory], stock);
        EXPECT_EQ(userVars[key::safeCash], safe);
        EXPECT_EQ(userVars[key::bills(Bill::Building)], building);
        EXPECT_EQ(userVars[key::bills(Bill::Taxes)], taxes);
        EXPECT_LE(userVars[key::notoriety], 0);
    }
}

TEST_F(ClubRules, AnInterruptedVisitOfTheCelebrityComesAgain) {
    userVars[key::doruvEvents] = 1;
    enter();
    ASSERT_TRUE(game.until([&] { return scene(root).character(celebritySlot).present(); }, 400));
    // The count went up when the visit began, as the next test shows, so the repeated visit must
    // leave it at 1.
    EXPECT_EQ(userVars[key::doruvEvents], 1);
}

TEST_F(ClubRules, TheCelebrityComesWhenHerStoryAndTheRankAllowAndNothingElseIsGoingOn) {
    const struct {
        double story, value;
        // The first two rows differ only in the lesson, the second and third only in the line that
        // is showing, and the last two only in the club's value: 10000 is enough at story 0 but
        // not at story 2, where 25000 is.
        bool lessonDone, lineShowing, comes;
    } cases[]{{0, 10000, false, false, false},
              {0, 10000, true, false, true},
              {0, 10000, true, true, false},
              {2, 10000, true, false, false},
              {2, 25000, true, false, true}};
    const shell::Record start = userVars;
    for (const auto& [story, value, lessonDone, lineShowing, comes] : cases) {
        SCOPED_TRACE(::testing::Message() << story << " " << value << " " << lessonDone << lineShowing);
        userVars = start;
        userVars[key::doruvEvents] = story;
        userVars[key::clubValue] = value;
        userVars.setFlag(key::tuto(5), lessonDone);
        game.enterClub();
        // Keeps the tutorial from starting, and the next line keeps tips away, so that a line on
        // the screen is there only when the case asks for it.
        root.lockCode = shell::Block::TutorialLauncher;
        root.duvodTipTimer = 1e9;
        if (lineShowing) dialGo(root, Line::PromotionRunning);

        const Character& celebrity = scene(root).character(celebritySlot);
        EXPECT_EQ(game.until([&] { return celebrity.present(); }, 400), comes);
        EXPECT_EQ(userVars[key::doruvEvents], comes ? story + 1 : story);
        if (!lineShowing) continue;
        // Ends the line that was showing. It was the only thing in her way, so she must now come
        // within 40 frames.
        game.game().find("interr.dial.mc_1.allVars.act").write(2);
        EXPECT_TRUE(game.until([&] { return celebrity.present(); }, 40));
    }
}

TEST_F(ClubRules, AchievementsAreAnnouncedOneAtATimeLowestFirst) {
    // Enough stars for achievements 1 and 19 at once. The wait stops on the frame that turns the
    // first on, and the other must still be off at that moment.
    userVars[key::starsCollected] = 250;
    enter();
    ASSERT_TRUE(game.until([&] { return userVars.isOn(key::ac(1)); }, 100));
    EXPECT_TRUE(userVars.isOff(key::ac(19)));
    EXPECT_TRUE(game.until([&] { return userVars.isOn(key::ac(19)); }, 400));
}

TEST_F(ClubRules, AFifthFeedLinePushesTheOldestOut) {
    enter();
    // The box has four rows, so after five lines "a" is gone, "b" has moved to the first row and
    // "e" is in the last.
    for (const char* line : {"a", "b", "c", "d", "e"}) activityGo(root, line, widgets::FeedIcon::Notice);
    EXPECT_EQ(get("interr.gameplay.activityBoxx.mc_1.txx"), "b");
    EXPECT_EQ(get("interr.gameplay.activityBoxx.mc_4.txx"), "e");
}

TEST_F(ClubRules, AStarThatIsTouchedRaisesNotoriety) {
    enter();
    userVars[key::notorietyTimer] = 5000;
    const double before = userVars[key::notoriety];
    starsGo(root, scene(root).character(bossSlot).position(), 1);
    game.frames(30);
    // The star's place is read only after the 30 frames, because it may have moved since it
    // appeared, and is converted to stage coordinates, which the input expects.
    root.display.input().press(game.game().find("cnt.star_1").node->toStage());
    root.display.input().release();
    game.frames(15);
    EXPECT_EQ(userVars[key::starsCollected], 1);
    // The star is worth 3. The tolerance leaves room for the small change of notoriety that the
    // passing frames may bring.
    EXPECT_NEAR(userVars[key::notoriety], before + 3, 0.5);
}

}  // namespace
}  // namespace velmora::club
