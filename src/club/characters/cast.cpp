/*
 * Drives the characters and fills their slots. Each pass of charGameplay takes every present
 * character through one step: set-up if due, standing duties, choice and execution of an action,
 * wear on its needs, movement and display. spawn only casts a slot and leaves the set-up to that
 * step; fromLoad uses it to fill the club at entry.
 */
#include "club/characters/behaviours.h"

namespace velmora::club {
namespace {

constexpr double bossEnergy = 100;
constexpr double bladderPerTick = 0.045;
constexpr double lowestBladder = -10;
constexpr double thirstPerTick = 0.08;

/// What each kind does whatever its action is.
void keepDuties(GameRoot& root, Character& character) {
    if (character.employee()) keepEmployment(root, character);
    if (character.stadeArrested) stayArrested(root, character);

    switch (character.typee) {
        case Kind::Boss: mindClub(root, character); break;
        case Kind::Barmaid: handOverBottle(root, character); break;
        case Kind::Officer: playPoliceMusic(root); break;
        case Kind::Stripper:
            if (character.action == Action::PoleDance && !character.moving &&
                character.stadeDanceSideTimer > 0) {
                // Counts passes, whatever slowmotion is, unlike the needs in `tire`.
                character.stadeDanceSideTimer -= 1;
            }
            break;
        default: break;
    }
    if (character.employee()) takeOrders(root, character);
}

void behave(GameRoot& root, Character& character) {
    // These hold for one pass only: whatever still applies has to be set again during `act`.
    character.dancing = character.arrassing = character.fighting = character.slapping = false;
    if (!character.placed()) return;

    if (character.energy > 0) {
        decide(root, character);
        if (character.employee()) dressFirst(root, character);
    } else {
        leaveWhenSpent(root, character);
    }
    act(root, character);
}

void tire(Character& character, double ticks) {
    // May dip below 0 for one pass, as 0.5 less 1 gives -0.5; the next pass makes it 0. Both count
    // as spent in `behave`.
    character.energy = character.energy > 0 ? character.energy - ticks : 0;
    if (character.bladder > lowestBladder) character.bladder -= bladderPerTick * ticks;
    if (character.thirst > 0) character.thirst -= thirstPerTick * ticks;
    // Undoes the loss above, so the boss does not tire out and leave.
    if (character.typee == Kind::Boss) character.energy = bossEnergy;
}

void removeFromScene(GameRoot& root, Character& character) {
    character.clearGo = false;
    dropAction(root, character);
    if (character.onRoster()) endShift(root, character);
    character.gotoAndStop(Character::emptyFrame);
}

void step(GameRoot& root, Character& character) {
    if (character.resett) setUp(root, character);
    keepDuties(root, character);
    behave(root, character);
    tire(character, root.slowmotion);
    // Comes after `behave`, so a newcomer does not decide or act before the pass after he is
    // placed.
    if (!character.placed()) arrive(root, character);
    steer(root, character);
    if (character.typee == Kind::Client) payAtDoor(root, character);
    advance(root, character);
    show(root, character);
    // Last, so that no later part of the step works on an emptied slot.
    if (character.clearGo) removeFromScene(root, character);
}

}  // namespace

void charGameplay(GameRoot& root) {
    if (root.pausedd || root.lockCode == shell::Block::Characters) return;
    for (int slot : allSlots) {
        Character& character = characterIn(root, slot);
        if (character.present()) step(root, character);
    }
}

void spawn(GameRoot& root, Character& slot, Kind kind, Arrival arrival, int staff) {
    // Must precede the reset of the state below, which would wipe out the record of what the last
    // occupant held.
    dropAction(root, slot);
    slot.gotoAndStop(Character::emptyFrame);
    slot.gotoAndStop(Character::presentFrame);
    // Others look at the slot before its set-up, and must not see who was in it last.
    static_cast<CharacterState&>(slot) = {};
    static_cast<Casting&>(slot) = {.typee = kind, .staff = staff, .arriveClub = arrival};
}

Character* firstEmpty(GameRoot& root, Slots slots) {
    for (int slot : slots) {
        if (Character& character = characterIn(root, slot); !character.present()) return &character;
    }
    return nullptr;
}

void fromLoad(GameRoot& root) {
    for (const shell::Row row : shell::allRows) {
        if (!root.userVars.onShift(row)) continue;
        // A shift flag without an employee is cleared. An employee for whom no slot is empty is
        // passed over, and the flag stays set.
        if (!root.userVars.hired(row)) {
            root.userVars.setFlag(key::staffShift(row), false);
        } else if (Character* slot = firstEmpty(root, slotsOf(row.type))) {
            spawn(root, *slot, kindOf(row.type), Arrival::Inside, row.slot);
        }
    }
    // The lower bound is needed because `take` requires a count that is not negative; a count
    // above the number of slots simply takes them all.
    for (int slot : clientSlots | std::views::take(std::max(root.clientsReach, 0))) {
        spawn(root, characterIn(root, slot), Kind::Client, Arrival::Inside);
    }
}

}  // namespace velmora::club
