/*
 * Plays the staff panels through simulated taps and checks the result in the saved variables, the
 * open panel and the texts on screen. Tests seed userVars, call enter() to bring up the club, open
 * a panel with show() and tap the controls inside it. The shared fixture fills roster rows, puts
 * candidates on offer and reads back what the panel displays. Cash expectations written as 250000
 * minus a price rest on the sum the base fixture starts with, so a test about being short of cash
 * sets its own amount. The countdown text is checked separately, without a club.
 */
#include <gmock/gmock.h>

#include "club/characters/cast.h"
#include "club/characters/character.h"
#include "club/scene/scene.h"
#include "shell/wording.h"
#include "stage/stage.h"
#include "support/running_club.h"
#include "texts/upper_case.h"
#include "widgets/button.h"

namespace velmora::interface {
namespace {

using shell::Panel;
using shell::Row;
using shell::StaffType;

constexpr Row first{StaffType::Stripper, 1};
constexpr Row second{StaffType::Stripper, 2};

class StaffPanels : public testing::RunningClub {
protected:
    void employ(Row row, bool onShift = false) {
        // Both flags are written on each call, so employing a row again without the second
        // argument takes it off shift. The name number encodes the row: Stripper 1 gets 11 and
        // Stripper 2 gets 12, which later checks use to tell who ended up where.
        userVars.setFlag(key::staff(row), true);
        userVars.setFlag(key::staffShift(row), onShift);
        userVars[key::staffName(row)] = 10 * static_cast<int>(row.type) + row.slot;
    }

    /// Three candidates of each type, each with a name of its own.
    void offerCandidates() {
        for (const StaffType type : shell::staffTypes) {
            // The maximum goes up together with the three rows below, so that the browser has
            // three candidates of this type to leaf through.
            userVars[key::newStaffTypeeMax(type)] = 3;
            for (int number : oneTo(3)) {
                const Row candidate{type, number};
                userVars.setFlag(key::newStaff(candidate), true);
                // The same numbering as in employ(). It is unique across types because the number
                // stays below 10, and that lets shownCandidate() work back from a name to its row.
                userVars[key::newStaffName(candidate)] = 10 * static_cast<int>(type) + number;
                userVars[key::newStaffLvl(candidate)] = 1;
            }
        }
    }

    /// The candidate whose name the browser shows.
    Row shownCandidate() {
        // Only the upper-cased name is on screen, so the lookup puts each stored name through the
        // same conversion before comparing.
        const std::string name = get("interr.panell.boxx_10.boxx_1.txx_1");
        for (const StaffType type : shell::staffTypes) {
            for (int number : oneTo(3)) {
                const Row candidate{type, number};
                if (texts::upperCase(shell::givenName(userVars[key::newStaffName(candidate)])) == name)
                    return candidate;
            }
        }
        // A name that belongs to no candidate gives a default Row instead of failing here; the
        // caller's comparison has to notice it.
        return {};
    }

    void pressBackKey() {
        root.display.input().key(std::string(stage::keys::back));
        // Frames must pass before the caller reads club::panel(), since the key press is only
        // queued input until then.
        game.frames(25);
    }

    /// Every text that the panel shows.
    std::vector<std::string> textsShown() {
        std::vector<std::string> found;
        const std::function<void(const stage::Node&)> visit = [&](const stage::Node& node) {
            // Returning here prunes the whole subtree: a visible text inside a hidden clip is not
            // collected.
            if (!node.visible) return;
            if (const auto* field = dynamic_cast<const stage::TextField*>(&node)) {
                if (!field->text().empty()) found.push_back(field->text());
            }
            if (const stage::Clip* clip = node.asClip())
                for (const auto& child : clip->children()) visit(*child);
        };
        visit(*game.game().find("interr.panell").node);
        return found;
    }
};

TEST_F(StaffPanels, HiringChargesFillsTheRowAndBringsTheNewcomerIn) {
    // A timer left over from an earlier employee has to be wiped by the hire, or the newcomer
    // would count as being in training.
    userVars[key::staffUpTimer(first)] = 999;
    enter();
    show(Panel::Roster);
    tap("boxx_2.mc_1.mc_2");
    tap("boxx_1.mc_3");
    EXPECT_EQ(userVars[key::cash], 250000 - 200);
    EXPECT_EQ(userVars[key::staffName(first)], userVars[key::newStaffName(first)]);
    EXPECT_EQ(userVars[key::staffUpTimer(first)], 0);
    tap("mc_0");
    EXPECT_TRUE(game.until([&] { return club::employeeAt(root, first) != nullptr; }, 60));
}

TEST_F(StaffPanels, AHireShortOfCashHandsOverAndChargesNothing) {
    // One below the price of 200 that the hire above pays, so this is the nearest amount that must
    // be refused.
    userVars[key::cash] = 199;
    enter();
    show(Panel::Roster);
    tap("boxx_2.mc_1.mc_2");
    tap("boxx_1.mc_3");
    EXPECT_EQ(club::panel(root), Panel::GetCash);
    // The page to return to is remembered, so that the cash panel can lead back to the roster.
    EXPECT_EQ(root.fromBuyPage, Panel::Roster);
    EXPECT_FALSE(userVars.hired(first));
    EXPECT_EQ(userVars[key::cash], 199);
}

TEST_F(StaffPanels, AfterAFiringTheNextEmployeeMovesUpWithHerFaceAndKeepsWorking) {
    for (const Row row : {first, second}) {
        userVars.setFlag(key::staff(row), true);
        userVars.setFlag(key::staffShift(row), true);
    }
    userVars[key::staffHead(second)] = 7;
    enter();
    // The pointer is taken before the firing. Finding the same object under the first row
    // afterwards proves that she was moved up and not sent out and brought in anew.
    const club::Character* stays = club::employeeAt(root, second);
    ASSERT_NE(stays, nullptr);
    show(Panel::Roster);
    // The same button that opens the candidates on a free row leads to the firing of whoever holds
    // an occupied one; mc_2 then confirms.
    tap("boxx_2.mc_1.mc_2");
    tap("mc_2");
    EXPECT_EQ(userVars[key::staffHead(first)], 7);
    EXPECT_FALSE(userVars.hired(second));
    tap("mc_0");
    EXPECT_EQ(club::employeeAt(root, first), stays);
}

TEST_F(StaffPanels, TrainingCostsTheNextLevelAndEndsInIt) {
    userVars.setFlag(key::staff(first), true);
    enter();
    show(Panel::EmployeeCard);
    tap("mc_1");
    tap("mc_2");
    // The price is that of the level she will reach: 400 for going from 1 to 2.
    EXPECT_EQ(userVars[key::cash], 250000 - 400);
    EXPECT_TRUE(game.until([&] { return userVars.level(first) == 2; }, 500));
}

TEST_F(StaffPanels, ThePrizeOutfitIsLockedBelowRankOne) {
    userVars.setFlag(key::staff(first), true);
    enter();
    show(Panel::OutfitShop);
    // One step back from outfit 1 wraps around to the prize outfit, number 17. The purchase is
    // refused at first; with rank 1 the same button gives it for nothing, so the cash stays at
    // 250000.
    tap("mc_2");
    tap("mc_1");
    EXPECT_EQ(userVars[key::staffClothes(first)], 1);
    root.rank = 1;
    // The panel needs a frame to take in the new rank before its button reacts.
    game.frames(1);
    tap("mc_1");
    EXPECT_EQ(userVars[key::staffClothes(first)], 17);
    EXPECT_EQ(userVars[key::cash], 250000);
}

TEST_F(StaffPanels, SharingAnAchievementPaysOnce) {
    userVars[key::ac(1)] = 2;
    enter();
    show(Panel::Achievements);
    tap("boxx.mc_1.btMc");
    tap("mc_2");
    game.frames(100);
    // The second tap must open nothing: the list stays up and the cash stays at 250500, not
    // 251000.
    tap("boxx.mc_1.btMc");
    EXPECT_EQ(club::panel(root), Panel::Achievements);
    EXPECT_EQ(userVars[key::cash], 250000 + 500);
}

TEST_F(StaffPanels, TheBrowserLeafsThroughTheCandidatesOfAllFourTypesAndStopsAtEitherEnd) {
    enter();
    offerCandidates();
    show(Panel::Roster);
    tap("mc_3");
    tap("boxx_2.mc_1.mc_2");
    EXPECT_EQ(shownCandidate(), (Row{StaffType::Bouncer, 1})) << "the first candidate of the row's type";

    struct Step {
        const char* button;
        Row shows;
    };
    // The types follow each other as Stripper, Barmaid, Bouncer, Busboy with three candidates
    // each. Back from Bouncer 1 therefore lands on Barmaid 3, and two steps forward on Bouncer 2.
    const std::array steps{Step{"boxx_1.mc_1", {StaffType::Barmaid, 3}},
                           Step{"boxx_1.mc_2", {StaffType::Bouncer, 1}},
                           Step{"boxx_1.mc_2", {StaffType::Bouncer, 2}}};
    for (const Step& step : steps) {
        tap(step.button);
        EXPECT_EQ(shownCandidate(), step.shows) << step.button;
    }
    // From Bouncer 2, four presses reach Busboy 3 by way of Bouncer 3, Busboy 1 and Busboy 2. The
    // other four must change nothing.
    for (int press = 0; press < 8; ++press) tap("boxx_1.mc_2");
    EXPECT_EQ(shownCandidate(), (Row{StaffType::Busboy, 3})) << "past the last busboy";
    tap("mc_1");
    tap("boxx_2.mc_1.mc_2");
    tap("boxx_1.mc_1");
    EXPECT_EQ(shownCandidate(), (Row{StaffType::Stripper, 1})) << "before the first stripper";
}

TEST_F(StaffPanels, AHireNeverReplacesAnEmployeeAndAFullTypeRefusesWithTheBossesLine) {
    employ(first);
    employ(second);
    enter();
    offerCandidates();
    show(Panel::Roster);
    tap("boxx_2.mc_3.mc_2");
    // Opened from a stripper's row, the browser starts at Stripper 1. Three presses pass Stripper
    // 2 and 3 and reach Barmaid 1, so the candidate no longer matches the row that opened it.
    for (int press = 0; press < 3; ++press) tap("boxx_1.mc_2");
    ASSERT_EQ(shownCandidate(), (Row{StaffType::Barmaid, 1}));
    tap("boxx_1.mc_3");
    EXPECT_TRUE(userVars.hired({StaffType::Barmaid, 1})) << "the first free row of her type";
    EXPECT_FALSE(userVars.hired({StaffType::Stripper, 3}));
    EXPECT_EQ(userVars[key::staffName(second)], 12);

    for (int slot : oneTo(shell::rosterSlots)) employ({StaffType::Stripper, slot});
    const double cash = userVars[key::cash];
    // The roster lists the barmaids after that hire, so the browser opens among them and one step
    // back is the last stripper. With the stripper rows all taken, hiring her has to be refused.
    tap("boxx_2.mc_2.mc_2");
    tap("boxx_1.mc_1");
    ASSERT_EQ(shownCandidate(), (Row{StaffType::Stripper, 3}));
    tap("boxx_1.mc_3");
    EXPECT_EQ(root.dialOn, texts::Line::EnoughStrippers);
    EXPECT_EQ(userVars[key::cash], cash);
    // A refused candidate stays on offer and can be hired later.
    EXPECT_TRUE(userVars.isOn(key::newStaff({StaffType::Stripper, 3})));
}

TEST_F(StaffPanels, WhileTheTutorialWaitsForHiresTheWayOutIsShut) {
    employ(first);
    enter();
    root.lockCode = shell::Block::TutorialLauncher;
    // In both states the tutorial still waits for a hire, so neither the back key nor the card
    // button may leave the roster. State 6 opens the way again.
    for (const int state : {3, 5}) {
        userVars[key::tuto(2)] = state;
        show(Panel::Roster);
        pressBackKey();
        EXPECT_EQ(club::panel(root), Panel::Roster) << state;
        tap("boxx_2.mc_1.mc_1");
        EXPECT_EQ(club::panel(root), Panel::Roster) << "no card before the step is done";
    }
    userVars[key::tuto(2)] = 6;
    game.frames(2);
    pressBackKey();
    EXPECT_EQ(club::panel(root), Panel::Hud);
}

TEST_F(StaffPanels, ATopLevelEmployeeHasNoCardButtonInTheList) {
    employ(first);
    userVars[key::staffLvl(first)] = shell::topStaffLevel;
    enter();
    show(Panel::Roster);
    EXPECT_FALSE(game.game().find("interr.panell.boxx_10.boxx_2.mc_1.mc_1").node->shown());
}

TEST_F(StaffPanels, TheCardAndTheFirePanelReturnToWhereThePlayerCameFrom) {
    employ(first);
    employ(second);
    enter();
    root.staff = 1;
    root.staffTypee = StaffType::Stripper;
    // This flag sends the card back to the club instead of the roster. Closing the card uses it
    // up, which is why the second visit ends in the roster.
    root.fromShortCutStaff = true;
    show(Panel::EmployeeCard);
    tap("mc_0");
    EXPECT_EQ(club::panel(root), Panel::Hud);
    EXPECT_FALSE(root.fromShortCutStaff);

    show(Panel::EmployeeCard);
    tap("mc_0");
    EXPECT_EQ(club::panel(root), Panel::Roster);

    root.fromShortCutStaff = true;
    show(Panel::EmployeeCard);
    // The first tap goes from the card to the fire panel and the second confirms. The flag has to
    // survive that change of panel for the way back to lead to the club.
    tap("mc_2");
    tap("mc_2");
    EXPECT_EQ(club::panel(root), Panel::Hud);
    // The row may well be filled again, because the second employee moves up. What must be gone is
    // the name 11.
    EXPECT_FALSE(userVars.hired(first) && userVars[key::staffName(first)] == 11);
}

TEST_F(StaffPanels, TheCardShowsTheStatisticsOfItsTypeAndNoLabelWithoutAValue) {
    employ(first);
    userVars[key::staffStat_dances(first)] = 37;
    const Row doorman{StaffType::Bouncer, 1};
    employ(doorman);
    enter();
    show(Panel::EmployeeCard);
    const std::string performances = shell::tx(root, texts::Text::Performances) + " :";
    const std::string income = shell::tx(root, texts::Text::IncomeGenerated) + " :";
    EXPECT_THAT(textsShown(), ::testing::IsSupersetOf({performances, std::string("37"), income}));
    club::closePanel(root);
    game.frames(5);

    root.staffTypee = StaffType::Bouncer;
    show(Panel::EmployeeCard);
    EXPECT_THAT(textsShown(), ::testing::AllOf(::testing::Not(::testing::Contains(performances)),
                                               ::testing::Not(::testing::Contains(income))));
}

TEST_F(StaffPanels, TheLastTrainingCostsTheTopPriceAndARunningOneGoesStraightToItsTimer) {
    employ(first);
    userVars[key::staffLvl(first)] = 9;
    enter();
    show(Panel::EmployeeCard);
    tap("mc_1");
    EXPECT_EQ(get("interr.panell.boxx_21.lvlBoxx.txx"), "10");
    EXPECT_EQ(
        std::ranges::count(textsShown(), shell::tx(root, texts::Text::BonusMoreMoney, shell::Case::Upper)),
        1);
    tap("mc_2");
    EXPECT_EQ(userVars[key::cash], 250000 - root.cost.buyNewStaff[10]);
    // A training to level 10 lasts 320 minutes. The lower bound leaves room for the frames that
    // ran since the tap.
    EXPECT_GT(userVars[key::staffUpTimer(first)], shell::minutes(319));
    EXPECT_LE(userVars[key::staffUpTimer(first)], shell::minutes(320));
    EXPECT_EQ(club::panel(root), Panel::UpgradeTimer);

    show(Panel::EmployeeCard);
    tap("mc_1");
    EXPECT_EQ(club::panel(root), Panel::UpgradeTimer) << "no second training while one runs";
}

TEST_F(StaffPanels, ATrainingShortOfCashHandsOverAndComesBackToAFreshOffer) {
    employ(first);
    userVars[key::cash] = 100;
    enter();
    show(Panel::LevelUp);
    tap("mc_2");
    EXPECT_EQ(club::panel(root), Panel::GetCash);
    EXPECT_EQ(root.fromBuyPage, Panel::LevelUp);
    EXPECT_EQ(userVars[key::staffUpTimer(first)], 0);
    EXPECT_EQ(userVars[key::cash], 100);
    tap("mc_0");
    EXPECT_EQ(club::panel(root), Panel::LevelUp);
    EXPECT_EQ(root.fromBuyPage, Panel::None);
}

TEST_F(StaffPanels, ABouncersTrainingOffersTwoBonusesAndADancersThree) {
    const Row doorman{StaffType::Bouncer, 1};
    employ(first);
    employ(doorman);
    enter();
    for (const auto& [type, lines] : {std::pair{StaffType::Stripper, 3}, std::pair{StaffType::Bouncer, 2}}) {
        root.staffTypee = type;
        show(Panel::LevelUp);
        int shown = 0;
        for (int line : oneTo(3)) {
            const stage::Node* node =
                game.game().find("interr.panell.boxx_21.upTx_" + std::to_string(line)).node;
            // A line that is missing and a line that is hidden both count as not offered.
            shown += node != nullptr && node->visible ? 1 : 0;
        }
        EXPECT_EQ(shown, lines) << static_cast<int>(type);
        club::closePanel(root);
        game.frames(5);
    }
}

TEST_F(StaffPanels, TheOutfitShopStartsOnHerOutfitWrapsAroundAndDressesHerAtOnce) {
    // She must be on shift: the reference taken below needs a character who is present in the
    // club.
    employ(first, true);
    userVars[key::staffClothes(first)] = 5;
    enter();
    club::Character& her = *club::employeeAt(root, first);
    // Tells the shop which character in the club to dress, so that the purchase shows on her as
    // well as in the saved row.
    root.staffWhoOnCnt = her.slot();
    show(Panel::OutfitShop);
    const auto buy = [this] {
        return dynamic_cast<widgets::Button*>(game.game().find("interr.panell.boxx_29.mc_1").node);
    };
    EXPECT_FALSE(buy()->enabled());
    tap("mc_3");
    EXPECT_TRUE(buy()->enabled());
    // The shop stands on 6 after the step forward. Six steps back give 5, 4, 3, 2, 1 and 17.
    for (int press = 0; press < 6; ++press) tap("mc_2");
    tap("mc_2");  // from outfit 1 to the prize outfit, and on to 16
    tap("mc_3");
    EXPECT_FALSE(buy()->enabled()) << "the prize outfit below rank 1";
    tap("mc_2");
    tap("mc_1");
    EXPECT_EQ(userVars[key::staffClothes(first)], 16);
    EXPECT_EQ(her.clothes, 16);
    EXPECT_EQ(club::panel(root), Panel::Hud);
    EXPECT_EQ(userVars[key::cash], 250000 - root.cost.outfit(16));
}

TEST_F(StaffPanels, AnOutfitShortOfCashHandsOverAndLeavesHerAsSheWas) {
    employ(first);
    userVars[key::cash] = 10;
    enter();
    show(Panel::OutfitShop);
    tap("mc_3");
    tap("mc_1");
    EXPECT_EQ(club::panel(root), Panel::GetCash);
    EXPECT_EQ(root.fromBuyPage, Panel::OutfitShop);
    EXPECT_EQ(userVars[key::staffClothes(first)], 1);
    EXPECT_EQ(userVars[key::cash], 10);
}

TEST_F(StaffPanels, StaffAtWorkCountsThePlacesTakenOfEachType) {
    employ(first, true);
    employ(second, true);
    employ({StaffType::Busboy, 1}, true);
    enter();
    show(Panel::StaffAtWork);
    const auto count = [this](int number) {
        // The four types use the fields txx_6 to txx_9, each reading as places taken over places
        // there are.
        return get("interr.panell.boxx_28.txx_" + std::to_string(number + 5));
    };
    EXPECT_EQ(count(1), "2/4");
    EXPECT_EQ(count(2), "0/2");
    EXPECT_EQ(count(3), "0/3");
    EXPECT_EQ(count(4), "1/3");
    tap("mc_1");
    EXPECT_EQ(club::panel(root), Panel::Roster);
}

TEST(Countdown, ReadsAsHoursMinutesAndSeconds) {
    // The count is not in seconds: 59.9 reads as one second. Parts of a second are cut off, so one
    // unit short of 100 hours still reads 99:59:59, and the hours may grow to three digits.
    EXPECT_EQ(shell::timerSeqGo(59.9), "00:00:01");
    EXPECT_EQ(shell::timerSeqGo(shell::minutes(6000) - 1), "99:59:59");
    EXPECT_EQ(shell::timerSeqGo(shell::minutes(6000)), "100:00:00");
    EXPECT_EQ(shell::timerSeqGo(notANumber), "00:00:00");
}

}  // namespace
}  // namespace velmora::interface
