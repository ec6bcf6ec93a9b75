/*
 * Decides who comes through the door: employees whose break is over, clients while there is room,
 * and the celebrity when the story calls for him. Shift flags and breaks live in the saved record,
 * while the characters live in the scene, and checkDebugStaffOnFloor brings the flags back in line
 * with the scene. Clients are held to the reach that the census works out.
 */
#include "club/rules/arrivals.h"

#include "club/characters/cast.h"
#include "club/overlay/feedback.h"
#include "club/rules/census.h"
#include "club/rules/progress.h"
#include "club/scene/scene.h"

namespace velmora::club {
namespace {

using shell::Row;
using shell::StaffType;

bool offShift(const shell::Record& userVars, Row row) {
    return userVars.hired(row) && userVars.isOff(key::staffShift(row));
}

// The flag goes up before a character is found. If no slot is empty, the row stays on shift
// without one until checkDebugStaffOnFloor clears it.
void startShift(GameRoot& root, Row row) {
    root.userVars.setFlag(key::staffShift(row), true);
    Character* character = firstEmpty(root, slotsOf(row.type));
    if (character == nullptr) return;
    spawn(root, *character, kindOf(row.type), Arrival::ByDoor, row.slot);

    // The camera follows only the employee just hired, and clearing the pair makes that happen
    // once.
    if (row != Row{root.fromNewStaffTypee, root.fromNewStaff}) return;
    flash(root);
    root.fromNewStaff = 0;
    root.fromNewStaffTypee = StaffType::None;
    root.camWhat = character->id();
}

void fillShift(GameRoot& root, StaffType type) {
    const shell::Record& userVars = root.userVars;
    const auto count = [type](auto counts) {
        return std::ranges::count_if(oneTo(shell::rosterSlots), [&](int slot) {
            return counts(Row{type, slot});
        });
    };
    const auto onShift = count([&](Row row) { return userVars.onShift(row); });
    if (onShift >= std::ssize(slotsOf(type)) ||
        count([&](Row row) { return userVars.hired(row); }) <= onShift)
        return;

    // The lowest rested slot wins. With slot 1 on shift, slot 2 still resting and slot 3 rested,
    // slot 3 starts.
    for (int slot : oneTo(shell::rosterSlots)) {
        const Row row{type, slot};
        if (offShift(userVars, row) && userVars[key::staffBreak(row)] <= 0) return startShift(root, row);
    }
}

}  // namespace

void scheduleShifts(GameRoot& root) {
    // Breaks run down for every type before any shift is filled, so a break that ends in this call
    // can be followed by a shift at once.
    for (const Row row : shell::allRows) {
        double& rest = root.userVars[key::staffBreak(row)];
        if (offShift(root.userVars, row) && rest > 0) rest -= shell::ticksPerSecond * root.slowmotion;
    }
    for (const StaffType type : shell::staffTypes) fillShift(root, type);
}

void checkDebugStaffOnFloor(GameRoot& root) {
    for (const Row row : shell::allRows) {
        if (root.userVars.onShift(row) && employeeAt(root, row) == nullptr) {
            root.userVars.setFlag(key::staffShift(row), false);
        }
    }
}

void admitClient(GameRoot& root) {
    if (clientsPresent(root) >= root.clientsReach) return;
    if (Character* slot = firstEmpty(root, clientSlots)) spawn(root, *slot, Kind::Client);
}

void inviteCelebrity(GameRoot& root) {
    Character& celebrity = scene(root).character(celebritySlot);
    if (celebrity.present() || root.dialOn != texts::Line::None) return;
    // An even number means that the next visit is still to come, an odd one that a visit has
    // begun. At 4 the third visit is due, from rank 13 or better; at 5 that visit was cut short
    // and comes again without a rank check.
    const int story = root.userVars.index(key::doruvEvents, -1, storyComplete);
    if (story < 0 || story == storyComplete) return;

    if (const bool interrupted = story % 2 == 1; !interrupted) {
        if (root.rank > promotionRanks[story / 2 + 1] || (story == 0 && !root.userVars.isOn(key::tuto(5))))
            return;
        root.userVars[key::doruvEvents] = story + 1;
    }
    spawn(root, celebrity, Kind::Celebrity);
    root.camWhat = celebrity.id();
}

}  // namespace velmora::club
