/*
 * Checks what a club entry makes of the time since the last stamp. Each test fills userVars,
 * arranges an absence through the stamp or the server's time, calls gotoGameplay once and reads
 * the outcome from userVars, the last test also from the activity lines. Countdowns such as
 * newStaffTimer run on by the exact absence, while stock, safe and staff figures stay put at 29
 * minutes and move at 30.
 */
#include <gmock/gmock.h>

#include "shell/navigation.h"
#include "support/running_club.h"

// What the club does while the player is away, as the next club entry finds it.
namespace velmora::club {
namespace {

using shell::Bill;
using shell::Row;
using shell::StaffType;
using TimeAway = testing::RunningClub;

// In milliseconds, for clock stamps; the countdowns are set with shell::minutes.
constexpr double minute = 60'000;

TEST_F(TimeAway, TheServerClockMeasuresTheAbsenceAndHalfAnHourCountsAsAnHour) {
    const Row row{StaffType::Barmaid, 8};
    userVars[key::beersInventory] = 192;
    userVars[key::timeStamp] = root.platform.clock.now();
    userVars[key::notorietyTimer] = 5000;
    const double candidates = userVars[key::newStaffTimer] = 1e6;
    // The device clock equals the stamp, so by that clock nobody was away; the half hour is only
    // in the server's time.
    root.timeStamp = userVars[key::timeStamp] + 30 * minute;
    root.timeStampServer = true;
    shell::gotoGameplay(root);

    EXPECT_EQ(userVars[key::beersInventory], 190);
    EXPECT_EQ(userVars[key::safeCash], 250);
    EXPECT_EQ(userVars[key::notorietyTimer], 5000 - 1200);
    // The countdown loses the real 30 minutes, not the hour that the figures around it are
    // reckoned by.
    EXPECT_EQ(userVars[key::newStaffTimer], candidates - shell::minutes(30));
    EXPECT_EQ(userVars[key::staffStat_days(row)], 0) << "an empty slot gathers too";
    EXPECT_EQ(userVars[key::staffStat_salary(row)], 13);
    EXPECT_EQ(userVars[key::staffStat_income(row)], 27);
    EXPECT_EQ(userVars[key::staffStat_notoriety(row)], 1);
    EXPECT_EQ(userVars[key::staffStat_dances(row)], 1);
    EXPECT_EQ(userVars[key::timeStamp], root.platform.clock.now()) << "the device clock is stamped after";
}

TEST_F(TimeAway, TwentyNineMinutesRunTheCountdownsOnButNothingElse) {
    userVars[key::beersInventory] = 100;
    userVars[key::safeCash] = 4000;
    userVars[key::notorietyTimerOf(1)] = shell::minutes(60);
    userVars[key::upTimer(shell::Item::Cabins)] = shell::minutes(60);
    // No server time is given here, so the absence is measured by the device clock.
    userVars[key::timeStamp] = root.platform.clock.now() - 29 * minute;
    shell::gotoGameplay(root);
    EXPECT_EQ(userVars[key::beersInventory], 100);
    EXPECT_EQ(userVars[key::safeCash], 4000) << "more than the safe holds, but nothing is taken away";
    EXPECT_EQ(userVars[key::staffStat_income(Row{StaffType::Stripper, 1})], 0);
    // 60 minutes less the 29 away.
    EXPECT_EQ(userVars[key::notorietyTimerOf(1)], shell::minutes(31));
    EXPECT_EQ(userVars[key::upTimer(shell::Item::Cabins)], shell::minutes(31)) << "at the pace of a panel";
}

TEST_F(TimeAway, EightBusboysAtTheTopKeepTheBarsAndTablesAndEveryBillIsAnnounced) {
    for (int slot : oneTo(shell::rosterSlots)) {
        const Row busboy{StaffType::Busboy, slot};
        userVars.setFlag(key::staff(busboy), true);
        userVars[key::staffLvl(busboy)] = 10;
    }
    userVars[key::beersBar(1)] = 9;
    userVars[key::tableBeers(3)] = 1;
    userVars[key::costBillStaff] = 100;
    userVars[key::newStaffTimer] = 1e12;
    userVars[key::timeStamp] = root.platform.clock.now() - 6 * 24 * 60 * minute;
    shell::gotoGameplay(root);

    // Six days leave the stock as it was set above, and every bottleZone at 0.
    EXPECT_EQ(userVars[key::beersBar(1)], 9);
    EXPECT_EQ(userVars[key::tableBeers(3)], 1);
    for (int bottle : oneTo(shell::bottleCount)) EXPECT_EQ(userVars[key::bottleZone(bottle)], 0);
    // 300 is three times the costBillStaff of 100, so unpaid staff bills add up over the six days.
    EXPECT_EQ(userVars[key::bills(Bill::Staff)], 300);
    EXPECT_EQ(userVars[key::bills(Bill::Alcool)], 1050);
    EXPECT_EQ(userVars[key::bills(Bill::Police)], 400);
    EXPECT_EQ(get("interr.gameplay.activityBoxx.mc_1.txx"), "[BILLS]  PAY BUILDINGS & UTILITIES");
    EXPECT_EQ(get("interr.gameplay.activityBoxx.mc_4.txx"), "[BILLS]  PAY OFFICER JOHN");
}

}  // namespace
}  // namespace velmora::club
