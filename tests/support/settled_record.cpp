/*
 * Marks the tutorial, achievement and promotion flags as done and puts the bill timers out of
 * reach. The entries named here are overwritten, and the rest of the record stays as it was.
 */
#include "support/settled_record.h"

namespace velmora::testing {

void settleRecord(shell::Record& record) {
    constexpr double never = 1e12;
    for (int step : oneTo(shell::tutorialCount)) record.setFlag(shell::key::tuto(step), true);
    for (int number : oneTo(shell::achievementCount)) record.setFlag(shell::key::ac(number), true);
    for (int number : oneTo(shell::promotionCount)) record.setFlag(shell::key::promo(number), true);
    for (const shell::Bill bill : shell::allBills) record[shell::key::billsTimer(bill)] = never;
    record.setFlag(shell::key::clubFinalRankMsg, false);
    record[shell::key::clubValue] = 1e6;
    record[shell::key::doruvEvents] = 8;
}

}  // namespace velmora::testing
