/*
 * Counts what is in the scene and leaves the totals in the root, where other rules can read them
 * without walking through the scene again. Each check computes its totals afresh, so a missed call
 * leaves old numbers but no lasting error. It also sets how many clients the club can draw, which
 * admitClient uses as its limit.
 */
#include "club/rules/census.h"

#include "club/characters/character.h"
#include "club/overlay/interface_layer.h"
#include "club/panel_slot.h"
#include "club/scene/scene.h"

namespace velmora::club {
namespace {

int presentAmong(const GameRoot& root, Slots slots) {
    return static_cast<int>(
        std::ranges::count_if(slots, [&root](int slot) { return scene(root).character(slot).present(); }));
}

/// The highest client slot in this action, 0 for none.
int clientWho(const GameRoot& root, Action action) {
    int found = 0;
    for (int slot : clientSlots) {
        if (scene(root).character(slot).does(action)) found = slot;
    }
    return found;
}

}  // namespace

int clientsPresent(const GameRoot& root) {
    return presentAmong(root, clientSlots);
}

void checkClean(GameRoot& root) {
    root.beersOnTable = root.pissOnFloor = 0;
    for (int table : oneTo(shell::tableCount)) root.beersOnTable += scene(root).table(table).empties();
    // A puddle on frame 1 counts as nothing, and later frames count for more. Frames 1, 3 and 2
    // add up to 3.
    for (int puddle : oneTo(shell::puddleCount)) root.pissOnFloor += scene(root).puddle(puddle).frame() - 1;
}

void checkStaffOnStage(GameRoot& root) {
    root.strippersOnStage = root.strippersLvlOnStage = root.strippersMaxLvlOnStage = root.bouncersOnStage = 0;
    for (int slot : slotsFrom(bossSlot, officerSlot)) {
        const Character& character = scene(root).character(slot);
        // Being in the pole dance action is not enough: the dancer must also have reached the
        // stage and be dancing. Two of them at levels 2 and 5 give a sum of 7 and a maximum of 5.
        if (character.does(Action::PoleDance) && character.standsIn(Zone::Stage) && character.dancing) {
            ++root.strippersOnStage;
            root.strippersLvlOnStage += character.lvl;
            root.strippersMaxLvlOnStage = std::max(root.strippersMaxLvlOnStage, character.lvl);
        }
        // Bouncers count wherever they stand, as long as their energy has not gone below zero.
        if (character.present() && character.typee == Kind::Bouncer && character.energy >= 0)
            ++root.bouncersOnStage;
    }
    root.clientArrassing = clientWho(root, Action::Harass);
    root.clientFighting = clientWho(root, Action::Fight);
}

void checkPeopleOnFloor(GameRoot& root) {
    root.staffOnFloor = presentAmong(root, employeeSlots);
    root.fightInClub = clientWho(root, Action::Fight) != 0;
}

void checkClientsReach(GameRoot& root) {
    // Notoriety 40 gives 6 clients, 60 gives 9 and is held to 8, and 5 gives less than one and is
    // lifted to 2. Before the second tutorial flag the reach is 0, so nobody is let in.
    const int reach = wholeWithin(rounded(root.userVars[key::notoriety] * 15 / 100), 2, mostClients);
    root.clientsReach = root.userVars.isOn(key::tuto(2)) ? reach : 0;
}

void checkObUpgrades(GameRoot& root) {
    if (panel(root) != shell::Panel::ObjectUpgrade) scene(root).showLevels(root.userVars);
}

void checkTipsTimer(GameRoot& root) {
    runsOut(root.duvodTipTimer, root.slowmotion);
    for (double& pause : root.duvodTipTimerOf) runsOut(pause, root.slowmotion);
}

}  // namespace velmora::club
