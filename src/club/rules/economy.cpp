/*
 * Moves the club's money: income goes into the safe and the club's value, and bills grow each time
 * their period ends. Unpaid periods add warnings, and enough of them on the club's own bills lead
 * to a seizure. checkStaffBill must have stored the salary total before checkBills can charge it.
 * The period timers drop by one second's ticks per call, so checkBills is meant to run once a
 * second.
 */
#include "club/rules/economy.h"

#include "club/characters/cast.h"
#include "club/effects/effects.h"
#include "club/overlay/feedback.h"
#include "club/panel_slot.h"
#include "club/scene/scene.h"
#include "shell/sound.h"
#include "shell/wording.h"

namespace velmora::club {
namespace {

using shell::Bill;
using shell::Panel;
using shell::Sfx;
using texts::Line;
using texts::Text;

/// Only these count towards a seizure.
constexpr std::array clubBills{Bill::Building, Bill::Alcool, Bill::Taxes};
// The sum over the three club bills, not a limit for each: 4, 3 and 3 warnings are enough.
constexpr double warningsToSeize = 10;
// In ticks, long enough to keep checkMusic from drawing a new track over the seizure's own.
constexpr double forever = 10000000;

/// Counts a bill down; one that has run out starts its next period.
bool fallsDue(GameRoot& root, Bill bill) {
    double& timer = root.userVars[key::billsTimer(bill)];
    timer -= shell::ticksPerSecond * root.slowmotion;
    if (!(timer <= 0)) return false;
    // The new period starts from its full length, so ticks beyond zero are dropped and one call
    // charges a bill at most once.
    timer = root.billsTimer[static_cast<int>(bill)];
    return true;
}

void charge(GameRoot& root, Bill bill, double amount) {
    root.userVars[key::bills(bill)] += amount;
    root.userVars[key::billsWarnings(bill)] += 1;
    announceBill(root, bill);
}

double sumOverClubBills(const GameRoot& root, const key::Keys<Bill>& entry) {
    double sum = 0;
    for (Bill bill : clubBills) sum += root.userVars[entry(bill)];
    return sum;
}

void seize(GameRoot& root) {
    root.pausedd = true;
    root.userVars[key::seizure] = sumOverClubBills(root, key::bills);
    for (const shell::Row row : shell::allRows) root.userVars.setFlag(key::staff(row), false);
    root.userVars[key::safeCash] = 0;
    // checkBills comes back here for as long as the warnings stand, so an open panel must not
    // restart the track and the sounds.
    if (panel(root) == Panel::Seizure) return;

    openPanel(root, Panel::Seizure);
    root.musicTimer = forever;
    shell::stopAllSounds(root);
    shell::startTrack(root, shell::Track::Trouble);
    shell::sfxGo(root, Sfx::BossWorried);
}

/// The boss's warnings wait their turn: they must not erase a conversation or the officer's demand.
void warnOfBills(GameRoot& root) {
    if (root.dialOn != Line::None || !(root.staffBillUnspoken || root.clubBillUnspoken)) return;
    // Staff pay is spoken of first. If both flags are up, the club bills keep theirs for a later
    // call.
    const bool staff = std::exchange(root.staffBillUnspoken, false);
    if (!staff) root.clubBillUnspoken = false;
    dialGo(root, staff ? Line::StaffUnpaid : Line::BillsUnpaid, Sfx::BossWorried);
}

}  // namespace

double safeCapacity(const GameRoot& root) {
    return root.safeMax[root.userVars.level(shell::Item::Safe)];
}

void addToClubValue(GameRoot& root, double amount) {
    shell::Record& userVars = root.userVars;
    userVars[key::clubValue] += amount;
    // Losses lower the club's value but not the total earned: 500 in and 200 out leave 300 and
    // 500. The total may not exist yet, so it starts from 0.
    if (amount > 0)
        userVars[key::cashValue] = (userVars.has(key::cashValue) ? userVars[key::cashValue] : 0) + amount;
}

void cashGo(GameRoot& root, stage::Point source, double amount) {
    double& safeCash = root.userVars[key::safeCash];
    // What does not fit is lost to the safe but still counts as value. With room for 1,000 and 950
    // inside, an income of 100 fills the safe to 1,000 and raises the value by 100.
    safeCash = std::min(safeCash + amount, safeCapacity(root));
    addToClubValue(root, amount);
    if (hudShown(root)) popUpCash(root, source, amount);
    checkClubRank(root);
}

void checkClubRank(GameRoot& root) {
    const int before = root.rank;
    shell::clubRank(root);
    // A change in either direction opens the panel. One that falls in a tutorial step keeps the
    // new rank but is not shown later, because the next call compares with that rank.
    if (root.rank == before || tutorialStep(root) != 0) return;
    root.fromLevelUp = true;
    root.fromRankUp = true;
    openPanel(root, Panel::TopClubs);
    shell::sfxGo(root, Sfx::RankChanged);
}

void announceBill(GameRoot& root, Bill bill) {
    // The bill names must follow PayStaff in the order of Bill: number 1 takes PayStaff itself,
    // number 3 the entry two further on.
    const auto upper = [&root](Text text) { return shell::tx(root, text, shell::Case::Upper); };
    activityGo(root, "[" + upper(Text::Bills) + "]  " + upper(Text::PayStaff + (static_cast<int>(bill) - 1)),
               widgets::FeedIcon::Bills);
}

void checkBills(GameRoot& root) {
    if (const double salaries = root.userVars[key::costBillStaff];
        fallsDue(root, Bill::Staff) && salaries > 0) {
        // The first unpaid salary is only put in the feed; the boss speaks from the second warning
        // on.
        charge(root, Bill::Staff, salaries);
        root.staffBillUnspoken = root.userVars[key::billsWarnings(Bill::Staff)] >= 2;
    }
    for (Bill bill : clubBills) {
        if (!fallsDue(root, bill)) continue;
        charge(root, bill, root.cost.of(bill));
        root.clubBillUnspoken = true;
    }
    warnOfBills(root);
    if (fallsDue(root, Bill::Police)) {
        charge(root, Bill::Police, root.cost.of(Bill::Police));
        spawn(root, scene(root).character(officerSlot), Kind::Officer);
    }
    // Comes last so that this call's charges count: with 9 warnings, one more bill falling due
    // seizes the club at once.
    if (sumOverClubBills(root, key::billsWarnings) >= warningsToSeize) seize(root);
}

void checkStaffBill(GameRoot& root) {
    double total = 0;
    for (const shell::Row row : shell::allRows) {
        if (!root.userVars.hired(row)) continue;
        const double salary = root.cost.salary(root.userVars.level(row));
        // Each call adds a salary to the employee's statistic, so an extra call would inflate it
        // even though the total is simply replaced.
        root.userVars[key::staffStat_salary(row)] += salary;
        total += salary;
    }
    root.userVars[key::costBillStaff] = total;
}

double getBeerCost(const GameRoot& root) {
    return getBeerCost(root, root.cost);
}

double getBeerCost(const GameRoot& root, const shell::Prices& prices) {
    return (shell::fullBeerStock - root.userVars[key::beersInventory]) * prices.beer;
}

}  // namespace velmora::club
