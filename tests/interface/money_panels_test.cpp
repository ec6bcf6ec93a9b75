/*
 * Plays the club's money screens as a player would and checks what each tap does to the saved
 * values. A test writes the values it needs, enters the club, opens a panel, taps its buttons,
 * then reads back the cash, the open panel and the texts on it. Payments that lack cash share one
 * route: the Get Cash panel opens, and leaving it leads back to the page that asked. The last
 * suite starts the whole game instead, to see which server hosts let the achievements button open
 * a web page.
 */
#include <gmock/gmock.h>

#include "club/characters/cast.h"
#include "club/scene/scene.h"
#include "shell/navigation.h"
#include "shell/wording.h"
#include "stage/stage.h"
#include "support/running_club.h"
#include "support/scenario.h"

namespace velmora::interface {
namespace {

using shell::Bill;
using shell::Item;
using shell::Panel;
using texts::Line;

// Long enough for an advert to pay out. The tests that expect no reward wait just as long, so that
// a late one would still be caught.
constexpr int rewardFrames = 120;

// Child names are relative to the panel that is open at the moment of the call. After a tap that
// changes the panel, the same name therefore means a child of the new one.
struct MoneyPanels : testing::RunningClub {
    void pressBack() {
        root.display.input().key(std::string(stage::keys::back));
        game.frames(25);
    }
    // The tests take frame 4 and above as a locked button and anything below 4 as one that can be
    // pressed. The frame arrives as text, so std::stoi throws if the path gives no number.
    int buttonFrame(const std::string& button) { return std::stoi(get(path(button) + ".frame")); }
    std::string path(const std::string& child) {
        return "interr.panell.boxx_" + std::to_string(static_cast<int>(club::panel(root))) + "." + child;
    }
    std::string text(const std::string& child) { return get(path(child)); }
    club::Character& officer() { return club::scene(root).character(club::officerSlot); }
};

// The safe

TEST_F(MoneyPanels, CollectingEmptiesTheSafeIntoTheCashWhole) {
    userVars[key::safeCash] = 1;
    enter();
    show(Panel::Safe);
    // Both amounts are read once the panel is open, so the sum holds whatever entering the club
    // has done to them.
    const double cash = userVars[key::cash];
    const double inSafe = userVars[key::safeCash];
    tap("mc_1");
    EXPECT_EQ(userVars[key::safeCash], 0);
    EXPECT_EQ(userVars[key::cash], cash + inSafe);
    EXPECT_THAT(game.takeEffects(), ::testing::Contains(shell::Sfx::CashCollected));

    tap("mc_1");
    EXPECT_EQ(userVars[key::cash], cash + inSafe) << "an empty safe gives nothing";
    EXPECT_EQ(club::panel(root), Panel::Safe);
}

// Level 1 holds $ 1000 and offers $ 2500 for $ 3000; level 2 holds $ 2500 and offers $ 10000 for
// the same figure.
TEST_F(MoneyPanels, EachSafeLevelShowsItsCapacityAndTheNextOnesPrice) {
    struct Case {
        int level;
        std::string capacity;
        std::string next;
        std::string price;
    };
    for (const Case& each :
         {Case{1, "$ 1000", "$ 2500", "$ 3000"}, Case{2, "$ 2500", "$ 10000", "$ 10000"}}) {
        userVars[key::level(Item::Safe)] = each.level;
        enter();
        show(Panel::Safe);
        EXPECT_EQ(text("txx_1"), "CAPACITY :   " + each.capacity);
        EXPECT_EQ(text("mc_2.boxx.txx"), "UPGRADE");
        tap("mc_2");
        // This must stop the test on failure: the texts below are looked up in the open panel, and
        // the safe's own panel would answer for the wrong screen.
        ASSERT_EQ(club::panel(root), Panel::SafeUpgrade);
        EXPECT_EQ(text("txx_2"), "CAPACITY :   " + each.next);
        EXPECT_EQ(text("cashBoxx_2.txx"), each.price);
        tap("mc_1");
        EXPECT_EQ(club::panel(root), Panel::Safe) << "cancel goes back to the safe";
    }
}

// One dollar decides it: 2999 is short of the $ 3000 for level 2, while 3000 is enough and leaves
// 0.
TEST_F(MoneyPanels, AnUpgradeShortOfCashHandsOverAndComesBackToAFreshOffer) {
    userVars[key::cash] = 2999;
    enter();
    show(Panel::SafeUpgrade);
    tap("mc_2");
    EXPECT_EQ(club::panel(root), Panel::GetCash);
    // The page to return to is kept here while Get Cash is open, and is back to None once the way
    // back has been taken.
    EXPECT_EQ(root.fromBuyPage, Panel::SafeUpgrade);
    EXPECT_EQ(userVars.level(Item::Safe), 1);

    // The cash changes behind the open Get Cash panel, so the offer that comes back has to judge
    // by the new amount and not by the one that failed.
    userVars[key::cash] = 3000;
    tap("mc_0");
    EXPECT_EQ(club::panel(root), Panel::SafeUpgrade);
    EXPECT_EQ(root.fromBuyPage, Panel::None);
    tap("mc_2");
    EXPECT_EQ(userVars.level(Item::Safe), 2);
    EXPECT_EQ(userVars[key::cash], 0);
    EXPECT_EQ(club::panel(root), Panel::Safe);
    EXPECT_EQ(text("txx_1"), "CAPACITY :   $ 2500");
}

// A running timer counts as a level already gained. Level 2 with 500 left stands for 3 and is
// maxed, while level 1 with 500 left stands for 2 and can still be upgraded.
TEST_F(MoneyPanels, TheSafeIsMaxedAtLevelThreeCountingARunningConstruction) {
    struct Case {
        int level;
        double building;
        bool maxed;
    };
    for (const Case& each : {Case{3, 0, true}, Case{2, 500, true}, Case{2, 0, false}, Case{1, 500, false}}) {
        userVars[key::level(Item::Safe)] = each.level;
        userVars[key::upTimer(Item::Safe)] = each.building;
        enter();
        show(Panel::Safe);
        EXPECT_EQ(text("mc_2.boxx.txx"), each.maxed ? "MAXED" : "UPGRADE") << each.level;
        tap("mc_2");
        EXPECT_EQ(club::panel(root), each.maxed ? Panel::Safe : Panel::SafeUpgrade) << each.level;
    }
}

TEST_F(MoneyPanels, TheSafesPointerShowsUntilTheTutorialStepIsDone) {
    enter();
    userVars.setFlag(key::tuto(10), false);
    show(Panel::Safe);
    EXPECT_EQ(get(path("arrow") + ".visible"), "1");
    // The step is finished while the panel stays open: the pointer must follow the flag within a
    // frame, not only when the panel is next shown.
    userVars.setFlag(key::tuto(10), true);
    game.frames(1);
    EXPECT_EQ(get(path("arrow") + ".visible"), "0");
}

// The office and the bills

TEST_F(MoneyPanels, TheOfficeLeadsToEachOfItsEntries) {
    for (const auto& [button, leadsTo] :
         {std::pair{"mc_1", Panel::Promotions}, std::pair{"mc_2", Panel::Achievements},
          std::pair{"mc_3", Panel::TopClubs}, std::pair{"mc_4", Panel::Bills},
          std::pair{"mc_0", Panel::Hud}}) {
        // Entering again for each button puts the office back in front, since the previous tap has
        // left it.
        enter();
        show(Panel::Office);
        tap(button);
        EXPECT_EQ(club::panel(root), leadsTo) << button;
    }
}

TEST_F(MoneyPanels, WhileTheBillsStepIsUnderWayOnlyPayBillsCanBeChosenButBackStillCloses) {
    enter();
    // Step 9 holds a number rather than a plain flag; at 3 the office allows nothing but the bills
    // button.
    userVars[key::tuto(9)] = 3;
    show(Panel::Office);
    // mc_0 is the office's own way out, and it is locked as well. That leaves the back key as the
    // only exit checked here.
    for (const char* locked : {"mc_0", "mc_1", "mc_2", "mc_3"}) EXPECT_GE(buttonFrame(locked), 4) << locked;
    EXPECT_LT(buttonFrame("mc_4"), 4);
    EXPECT_EQ(get(path("arrow") + ".visible"), "1");
    tap("mc_1");
    EXPECT_EQ(club::panel(root), Panel::Office);
    pressBack();
    EXPECT_EQ(club::panel(root), Panel::Hud);
}

// Cash equal to the bill must be enough: 300 - 300 leaves 0. Paying also takes the warning from 1
// to 0, which returns the row from frame 2 to frame 1 and locks its button.
TEST_F(MoneyPanels, PayingABillWithExactlyItsAmountClearsItAndItsWarning) {
    userVars[key::cash] = 300;
    userVars[key::bills(Bill::Taxes)] = 300;
    userVars[key::billsWarnings(Bill::Taxes)] = 1;
    enter();
    show(Panel::Bills);
    EXPECT_EQ(text("mc_4.cashBoxx.txx"), "$ 300");
    EXPECT_EQ(text("mc_4.frame"), "2") << "a bill that has fallen due looks alarming";
    EXPECT_GE(buttonFrame("mc_1.mc_1"), 4) << "nothing is owed for staff";
    tap("mc_4.mc_1");
    EXPECT_EQ(userVars[key::cash], 0);
    EXPECT_EQ(userVars[key::bills(Bill::Taxes)], 0);
    EXPECT_EQ(userVars[key::billsWarnings(Bill::Taxes)], 0);
    EXPECT_EQ(text("mc_4.frame"), "1");
    EXPECT_GE(buttonFrame("mc_4.mc_1"), 4);
}

// The advert adds 250 to the 100 in hand, which makes 350; paying the bill of 250 then leaves 100
// again.
TEST_F(MoneyPanels, ABillShortOfCashGoesToGetCashWhoseRewardLeadsBackToTheBills) {
    userVars[key::cash] = 100;
    userVars[key::bills(Bill::Building)] = 250;
    enter();
    show(Panel::Bills);
    tap("mc_2.mc_1");
    ASSERT_EQ(club::panel(root), Panel::GetCash);
    EXPECT_EQ(userVars[key::bills(Bill::Building)], 250);

    tap("mc_4");
    EXPECT_EQ(get(path("visible")), "0") << "the panel hides while the advert plays";
    game.frames(rewardFrames);
    EXPECT_EQ(userVars[key::cash], 350);
    EXPECT_EQ(club::panel(root), Panel::Bills);
    tap("mc_2.mc_1");
    EXPECT_EQ(userVars[key::cash], 100);

    // The bills have been returned to by now, so Get Cash must no longer remember them when it is
    // opened without a purchase behind it.
    tap("mc_0");
    show(Panel::GetCash);
    tap("mc_0");
    EXPECT_EQ(club::panel(root), Panel::Hud) << "opened from the HUD bar, it goes back there";
}

// The officer

TEST_F(MoneyPanels, EachAnswerToTheOfficerHasItsOutcome) {
    // The order matters: an answer's value plus one picks its button, so Pay (0) taps buttons[1]
    // and Refuse (2) taps buttons[3].
    enum class Answer { Pay, SendAGirl, Refuse };
    struct Case {
        Answer answer;
        // Fractions are needed because sending a girl takes off half a warning: 2 becomes 1.5. At
        // 2.5 the same answer brings the raid, and a raid sets the count to 0.
        double warnings;
        Line line;
        double warningsAfter;
        bool raid;
    };
    const Case cases[]{
        {Answer::Pay, 3, Line::OfficerThanks, 0, false},
        {Answer::SendAGirl, 2, Line::GirlSent, 1.5, false},
        {Answer::SendAGirl, 2.5, Line::RaidLastChance, 0, true},
        {Answer::Refuse, 1, Line::OfficerWarning, 1, false},
        {Answer::Refuse, 2, Line::RaidLastChance, 0, true},
    };
    constexpr Numbered<const char*, 3> buttons{{"mc_1.mc_1", "mc_2", "mc_3"}};
    for (const Case& each : cases) {
        userVars[key::bills(Bill::Police)] = 200;
        userVars[key::billsWarnings(Bill::Police)] = each.warnings;
        // Gives the club a dancer at work, for the answer that sends a girl.
        userVars.setFlag(key::staff({shell::StaffType::Stripper, 1}), true);
        userVars.setFlag(key::staffShift({shell::StaffType::Stripper, 1}), true);
        enter();
        club::spawn(root, officer(), club::Kind::Officer);
        game.frames(2);
        show(Panel::PoliceBill);
        // Cash is not reset between the cases, so each one is measured from its own start.
        const double cash = userVars[key::cash];
        tap(buttons[static_cast<int>(each.answer) + 1]);

        const std::string name = "answer " + std::to_string(static_cast<int>(each.answer)) + " at " +
                                 std::to_string(each.warnings);
        EXPECT_EQ(club::panel(root), Panel::Hud) << name;
        EXPECT_EQ(root.dialOn, each.line) << name;
        EXPECT_EQ(userVars[key::billsWarnings(Bill::Police)], each.warningsAfter) << name;
        EXPECT_EQ(root.music == shell::Track::Trouble, each.raid) << name;
        const bool paid = each.answer == Answer::Pay;
        EXPECT_EQ(userVars[key::bills(Bill::Police)], paid ? 0 : 200) << name;
        EXPECT_EQ(userVars[key::cash], paid ? cash - 200 : cash) << name;
        // Only a girl really sent sets him to claim a dancer; the same answer at 2.5 warnings ends
        // in the raid and must not.
        EXPECT_EQ(officer().does(club::Action::ClaimDancer), each.line == Line::GirlSent) << name;
    }
}

TEST_F(MoneyPanels, TheOfficerCannotBeLeftWithTheBackKeyAndShortOfCashComesBackToHim) {
    userVars[key::cash] = 50;
    userVars[key::bills(Bill::Police)] = 200;
    enter();
    show(Panel::PoliceBill);
    pressBack();
    EXPECT_EQ(club::panel(root), Panel::PoliceBill);
    tap("mc_1.mc_1");
    EXPECT_EQ(club::panel(root), Panel::GetCash);
    tap("mc_0");
    EXPECT_EQ(club::panel(root), Panel::PoliceBill);
    EXPECT_EQ(userVars[key::bills(Bill::Police)], 200);
}

// The liquor stock

TEST_F(MoneyPanels, RefillingBuysTheMissingBottlesWithExactlyTheirPrice) {
    // 192 - 48 leaves 144 bottles to buy, and the cash is set to exactly their price.
    userVars[key::beersInventory] = 48;
    userVars[key::cash] = 144 * root.cost.beer;
    enter();
    show(Panel::LiquorStock);
    EXPECT_EQ(text("mc_1.txx"), "LIQUOR :  (48/192)");
    EXPECT_EQ(text("mc_1.cashBoxx.txx"), shell::money(144 * root.cost.beer));
    tap("mc_1.mc_1");
    EXPECT_EQ(userVars[key::beersInventory], 192);
    EXPECT_EQ(userVars[key::cash], 0);
    EXPECT_EQ(text("mc_1.cashBoxx.txx"), "$ 0");

    // The price is now 0 and so is the cash. The tap must be answered with the line about a full
    // stock, not with the Get Cash panel.
    tap("mc_1.mc_1");
    EXPECT_EQ(root.dialOn, Line::LiquorStockFull) << "a full stock buys nothing";
    EXPECT_EQ(userVars[key::cash], 0);
}

TEST_F(MoneyPanels, ANegativeStockIsStoredAsNoneAndLooksEmpty) {
    userVars[key::beersInventory] = -7;
    enter();
    show(Panel::LiquorStock);
    // Opening the panel is enough to correct the saved value; no button has been pressed.
    EXPECT_EQ(userVars[key::beersInventory], 0);
    EXPECT_EQ(text("mc_1.frame"), "2");
    EXPECT_EQ(text("mc_1.txx"), "LIQUOR :  (0/192)");
}

TEST_F(MoneyPanels, ARefillShortOfCashComesBackToAFreshStockPanel) {
    userVars[key::beersInventory] = 0;
    userVars[key::cash] = 10;
    enter();
    show(Panel::LiquorStock);
    tap("mc_1.mc_1");
    EXPECT_EQ(club::panel(root), Panel::GetCash);
    EXPECT_EQ(root.fromBuyPage, Panel::LiquorStock);
    tap("mc_0");
    EXPECT_EQ(club::panel(root), Panel::LiquorStock);
    EXPECT_EQ(userVars[key::beersInventory], 0);
}

// Get cash

TEST_F(MoneyPanels, TheAdvertsOfferRestsAfterUseEvenWhenThePanelIsOpenedAgain) {
    enter();
    show(Panel::GetCash);
    tap("mc_4");
    game.frames(rewardFrames);
    // The club starts with 250000 here, and the advert adds 250.
    EXPECT_EQ(userVars[key::cash], 250000 + 250);
    EXPECT_EQ(club::panel(root), Panel::Hud);
    EXPECT_GT(root.adGoTimerTheater, 0);

    show(Panel::GetCash);
    EXPECT_GE(buttonFrame("mc_4"), 4);
    tap("mc_4");
    game.frames(rewardFrames);
    EXPECT_EQ(userVars[key::cash], 250000 + 250) << "no second reward while the offer rests";
    EXPECT_EQ(club::panel(root), Panel::GetCash);

    // Waiting would not end the rest while this panel is open, so the test clears the timer by
    // hand; one frame then unlocks the button.
    const double resting = root.adGoTimerTheater;
    game.frames(100);
    EXPECT_EQ(root.adGoTimerTheater, resting) << "the rest stands still under a full-screen panel";
    root.adGoTimerTheater = 0;
    game.frames(1);
    EXPECT_LT(buttonFrame("mc_4"), 4);
}

TEST_F(MoneyPanels, LeavingBeforeTheRewardLosesItButStartsTheRest) {
    enter();
    show(Panel::GetCash);
    tap("mc_4");
    pressBack();
    // Runs past the moment when the reward would have come, to show that closing the panel
    // cancelled it and did not merely delay it.
    game.frames(rewardFrames);
    EXPECT_EQ(userVars[key::cash], 250000);
    EXPECT_EQ(club::panel(root), Panel::Hud);
    EXPECT_GT(root.adGoTimerTheater, 0);
}

// The seizure notice

TEST_F(MoneyPanels, TheSeizureNoticeLeadsOnlyOutOfTheClub) {
    enter();
    show(Panel::Seizure);
    pressBack();
    EXPECT_EQ(club::panel(root), Panel::Seizure);
    tap("mc_1");
    EXPECT_EQ(root.gotoPlace, shell::Place::SubMenu);
}

TEST_F(MoneyPanels, TheMoneyPanelsEndConstructionModeButGetCashDoesNot) {
    for (const Panel panel : {Panel::Safe, Panel::SafeUpgrade, Panel::Office, Panel::Bills, Panel::PoliceBill,
                              Panel::LiquorStock, Panel::Seizure, Panel::GetCash}) {
        enter();
        // Set after entering and just before the panel opens, so that opening it is what ends the
        // mode.
        root.constructionOn = true;
        show(panel);
        EXPECT_EQ(root.constructionOn, panel == Panel::GetCash) << static_cast<int>(panel);
    }
}

// The more-games page, through the whole game with its settings

struct MoreGames : testing::Scenario, ::testing::WithParamInterface<std::pair<std::string, std::string>> {};

// An empty second parameter means that no page may open. The achievements panel must open in
// either case.
TEST_P(MoreGames, OpensOnlyAWebAddressAndTheAchievements) {
    const auto& [host, opened] = GetParam();
    options.settings.server.httpUrl = host;
    run("until gotoPlace 1 600");
    // With the tutorial done the office buttons are free; the bills step would lock the one tapped
    // below.
    for (int step : oneTo(shell::tutorialCount)) root().userVars.setFlag(key::tuto(step), true);
    root().userVars[key::level(Item::Facade)] = 1;
    shell::gotoGameplay(root());
    frames(25);
    club::openPanel(root(), Panel::Office);
    frames(25);
    // Takes away the events gathered so far, so that the next call returns only what the tap
    // caused.
    events();
    run("tap interr.panell.boxx_16.mc_2; frames 25");
    EXPECT_EQ(club::panel(root()), Panel::Achievements);
    const drive::Events happened = events();
    const auto isOpen = [](const std::string& event) { return event.starts_with("open:"); };
    const auto found = std::ranges::find_if(happened, isOpen);
    if (opened.empty()) {
        EXPECT_EQ(found, happened.end());
    } else {
        // Stops the test before the iterator is read when nothing was opened.
        ASSERT_NE(found, happened.end());
        EXPECT_EQ(*found, "open:" + opened);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, MoreGames,
    ::testing::Values(std::pair{std::string("http://localhost:8080"),
                                std::string("http://localhost:8080/prod/redirection/moregames.php")},
                      std::pair{std::string(""), std::string("")},
                      std::pair{std::string("file:///etc"), std::string("")}));

}  // namespace
}  // namespace velmora::interface
