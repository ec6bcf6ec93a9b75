#include <gmock/gmock.h>

#include "club/characters/cast.h"
#include "shell/wording.h"
#include "support/running_club.h"

namespace velmora::interface {
namespace {

using shell::Panel;
using shell::Row;
using shell::StaffType;

constexpr Row first{StaffType::Stripper, 1};
constexpr Row second{StaffType::Stripper, 2};

using StaffPanels = testing::RunningClub;

TEST_F(StaffPanels, HiringChargesFillsTheRowAndBringsTheNewcomerIn) {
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
    userVars[key::cash] = 199;
    enter();
    show(Panel::Roster);
    tap("boxx_2.mc_1.mc_2");
    tap("boxx_1.mc_3");
    EXPECT_EQ(club::panel(root), Panel::GetCash);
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
    const club::Character* stays = club::employeeAt(root, second);
    ASSERT_NE(stays, nullptr);
    show(Panel::Roster);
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
    EXPECT_EQ(userVars[key::cash], 250000 - 400);
    EXPECT_TRUE(game.until([&] { return userVars.level(first) == 2; }, 500));
}

TEST_F(StaffPanels, ThePrizeOutfitIsLockedBelowRankOne) {
    userVars.setFlag(key::staff(first), true);
    enter();
    show(Panel::OutfitShop);
    tap("mc_2");
    tap("mc_1");
    EXPECT_EQ(userVars[key::staffClothes(first)], 1);
    root.rank = 1;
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
    tap("boxx.mc_1.btMc");
    EXPECT_EQ(club::panel(root), Panel::Achievements);
    EXPECT_EQ(userVars[key::cash], 250000 + 500);
}

TEST(Countdown, ReadsAsHoursMinutesAndSeconds) {
    EXPECT_EQ(shell::timerSeqGo(59.9), "00:00:01");
    EXPECT_EQ(shell::timerSeqGo(shell::minutes(6000) - 1), "99:59:59");
    EXPECT_EQ(shell::timerSeqGo(shell::minutes(6000)), "100:00:00");
    EXPECT_EQ(shell::timerSeqGo(notANumber), "00:00:00");
}

}  // namespace
}  // namespace velmora::interface
