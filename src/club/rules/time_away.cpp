/*
 * Makes up for the time the player was away, in one pass over the saved record. The time is turned
 * into whole hours and into a percentage of a full absence, and each step scales its effect by one
 * of these. The percentage stops at 100, but countdowns and statistics use the whole time. Mess
 * and safe are worked out before the countdowns, so they go by the levels from before any upgrade
 * that ended meanwhile.
 */
#include "club/rules/time_away.h"

#include "club/effects/effects.h"
#include "club/rules/economy.h"
#include "club/rules/progress.h"

namespace velmora::club {
namespace {

using shell::Bill;

constexpr double fullAbsenceHours = 120;

double millisecondsAway(GameRoot& root) {
    const double device = root.platform.clock.now();
    double& stamp = root.userVars[key::timeStamp];
    // Without a usable stamp the time away starts now, so by the device's clock it is zero.
    if (stamp == 0 || std::isnan(stamp)) stamp = device;
    // A clock that was set back would give a negative time, which counts as none.
    return std::max((root.timeStampServer ? root.timeStamp : device) - stamp, 0.0);
}

/// `absence` is in percent of a full one, here and below. Good busboys keep the mess down.
void makeMess(GameRoot& root, double absence) {
    shell::Record& userVars = root.userVars;
    double busboyLevels = 0;
    for (const shell::Row row : shell::allRows) {
        if (row.type == shell::StaffType::Busboy && userVars.hired(row)) busboyLevels += userVars.level(row);
    }
    // Serves both as a chance in percent and as an amount. After 60 hours with busboy levels
    // adding up to 16 it is 64 * 50 / 80 = 40: each bar has a 40 percent chance to lose 19
    // bottles, each table the same chance of 2 more empties.
    const double mess = (80 - busboyLevels) * absence / 80;
    const auto happens = [&] { return root.random.chance(mess); };

    for (int bar : oneTo(shell::barCount)) {
        double& bottles = userVars[key::beersBar(bar)];
        if (happens()) bottles = std::max(bottles - rounded(mess * 48 / 100), 0.0);
    }
    for (int table : oneTo(shell::tableCount)) {
        double& empties = userVars[key::tableBeers(table)];
        if (happens()) empties = std::min(empties + rounded(mess * 4 / 100), 4.0);
    }
    for (int bottle : oneTo(shell::bottleCount)) {
        // Two draws in a row halve the chance, so a mess of 40 drops a given bottle in 20 percent
        // of cases.
        if (!happens() || !root.random.chance(50)) continue;
        scatter(root, bottleMess, bottle, root.random.between(mainFloorZone, toiletsZone));
    }
    for (int puddle : oneTo(shell::puddleCount)) {
        if (happens() && root.random.chance(50)) scatter(root, puddleMess, puddle, toiletsZone);
    }
}

void growBills(GameRoot& root, double absence) {
    for (const Bill bill : shell::allBills) {
        // A full absence brings three periods for bills up to Alcool in the order of Bill, and two
        // for the rest; at 10 percent both round to none. No warnings are added, so being away
        // does not bring a seizure closer.
        const double periods = rounded(absence * (bill <= Bill::Alcool ? 3 : 2) / 100);
        const double owed =
            periods * (bill == Bill::Staff ? root.userVars[key::costBillStaff] : root.cost.of(bill));
        if (!(owed > 0)) continue;
        root.userVars[key::bills(bill)] += owed;
        announceBill(root, bill);
    }
}

void fillSafe(GameRoot& root, double absence) {
    double& safeCash = root.userVars[key::safeCash];
    const double before = safeCash;
    // The safe fills up to its capacity, and a safe that holds more than that keeps it.
    safeCash = std::max(safeCash, std::min(safeCash + rounded(absence * 30000 / 100), safeCapacity(root)));
    // Only what went into the safe counts as earned, unlike in cashGo. With room for 10,000 and
    // 4,000 inside, half an absence offers 15,000, and the value rises by 6,000.
    if (safeCash > before) addToClubValue(root, rounded(safeCash - before));
}

void runCountdowns(GameRoot& root, double ticks, double hours) {
    shell::Record& userVars = root.userVars;
    userVars[key::newStaffTimer] -= ticks;
    checkUpgradesTimer(root, ticks);
    // Twelve hours take 100 points. The result may fall below zero; checkNotoriety lifts it to the
    // upgrades' floor.
    userVars[key::notoriety] -= hours * 100 / 12;
    userVars[key::notorietyTimer] -= hours * 1200;
    for (int promotion : oneTo(shell::promotionCount)) userVars[key::notorietyTimerOf(promotion)] -= ticks;
}

void growStatistics(GameRoot& root, double hours) {
    constexpr std::array perSixHours{std::pair{key::staffStat_days, 1}, std::pair{key::staffStat_salary, 80},
                                     std::pair{key::staffStat_income, 160},
                                     std::pair{key::staffStat_notoriety, 7},
                                     std::pair{key::staffStat_dances, 3}};
    for (const shell::Row row : shell::allRows) {
        // Gains are per six hours: 12 hours add 6 dances, and 8 hours add 1 day after rounding.
        for (const auto& [statistic, gain] : perSixHours)
            root.userVars[statistic(row)] += rounded(hours * gain / 24 * 4);
    }
}

}  // namespace

void timeStampLaps(GameRoot& root) {
    const double away = millisecondsAway(root);
    // Twenty minutes round to 0 hours and cause no mess or bills, yet the countdowns below still
    // get their 1,200 seconds.
    const double hours = rounded(away / 1000 / 60 / 60);
    const double absence = std::min(hours * 100 / fullAbsenceHours, 100.0);

    root.userVars[key::beersInventory] -= rounded(absence * shell::fullBeerStock / 100);
    makeMess(root, absence);
    growBills(root, absence);
    fillSafe(root, absence);
    runCountdowns(root, shell::seconds(rounded(away / 1000)), hours);
    growStatistics(root, hours);
}

}  // namespace velmora::club
