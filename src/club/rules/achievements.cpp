/*
 * Tests the club's state against a numbered set of goals and raises one that is met by writing its
 * number and a display time into the root. The goals read the saved record and the counts and rank
 * that other rules keep up to date, so they are only as fresh as those. Raising does not mark a
 * goal as won in the record; this code only reads that mark.
 */
#include "club/rules/achievements.h"

#include "club/panel_slot.h"
#include "club/rules/census.h"
#include "club/rules/progress.h"

namespace velmora::club {
namespace {

using shell::Item;
using shell::Row;

bool holds(const GameRoot& root, int achievement) {
    const shell::Record& userVars = root.userVars;
    // Counts the roster slots, not the characters on the floor, so a dancer on a break counts too.
    const auto strippers = [](auto counts) {
        return std::ranges::count_if(oneTo(shell::rosterSlots), [&](int slot) {
            return counts(Row{shell::StaffType::Stripper, slot});
        });
    };
    const auto hired = [&](Row row) { return userVars.hired(row); };
    const auto fullyTrained = [&](Row row) { return userVars.level(row) == shell::topStaffLevel; };
    const auto atTop = [&](Item item) { return userVars.level(item) == shell::topItemLevel; };
    const auto running = [&](int promotion) { return userVars[key::notorietyTimerOf(promotion)] > 0; };
    const auto tried = [&](int promotion) { return userVars.isOn(key::promoDid(promotion)); };
    constexpr auto promotions = oneTo(shell::promotionCount);

    switch (achievement) {
        case 1: return userVars.isOn(key::tuto(2));
        case 2: return userVars[key::notoriety] >= 10 && std::ranges::any_of(promotions, running);
        case 3: return strippers(hired) >= 3;
        case 4: return userVars[key::doruvEvents] >= storyComplete;
        case 5: return userVars[key::cashValue] >= 1'000;
        case 6: return userVars[key::cashValue] >= 10'000;
        case 7: return userVars[key::cashValue] >= 100'000;
        case 8: return userVars[key::cashValue] >= 1'000'000;
        // This goal and the officer's line in case 11 hold only for a moment. Nothing remembers
        // them, so they are missed if the check is held back just then.
        case 9: return clientsPresent(root) >= mostClients;
        case 10: return strippers(hired) == shell::rosterSlots;
        case 11: return root.dialOn == texts::Line::OfficerWarning;
        case 12: return atTop(Item::Facade);
        case 13: return atTop(Item::Parking);
        case 14: return atTop(Item::Safe);
        // ageNotoriety sets these flags while a promotion's timer runs, so the promotions need not
        // overlap, unlike the two in case 18.
        case 15: return std::ranges::all_of(promotions, tried);
        case 16: return root.clubUpgradesPerc >= 100;
        case 17: return strippers(fullyTrained) >= 5;
        case 18: return running(3) && running(4);
        case 19: return userVars[key::starsCollected] >= 250;
        case 20: return root.rank == 1;
        default: return false;
    }
}

}  // namespace

void checkAchivs(GameRoot& root) {
    if (root.pausedd || !hudShown(root) || root.lockCode == shell::Block::Achievements || root.achivTimer > 0)
        return;
    // Goes up from 1 and stops at the first match. If 5 and 6 come true together, 5 is raised and
    // 6 has to wait until the timer has run out.
    for (int achievement : oneTo(shell::achievementCount)) {
        if (!root.userVars.isOff(key::ac(achievement)) || !holds(root, achievement)) continue;
        root.achiv = achievement;
        root.achivTimer = shell::seconds(8);
        return;
    }
}

}  // namespace velmora::club
