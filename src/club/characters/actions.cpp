/*
 * Runs each character as one current action at a time. decide() picks something to do, act()
 * carries the current action forward by a pass, and dropAction(), clearActions() and
 * leaveWhenSpent() cut it short. An action may hold a numbered thing in the club, such as a urinal
 * or a pole, so ending one early has to give that back before the next action starts.
 */
#include "club/characters/behaviours.h"

namespace velmora::club {
namespace {

void release(GameRoot& root, Character& character) {
    const int held = character.actionWhat;
    // 0 means that nothing is held, so the numbered places count from 1.
    if (held == 0) return;
    switch (character.action) {
        case Action::FetchBottle:
            // A bottle already in hand stays with the character; an order that has not got that
            // far is forgotten.
            if (character.stadeBeer != Drink::Holding) character.stadeBeer = Drink::None;
            break;
        case Action::UseToilets: root.urinalUsed[held] = false; break;
        case Action::SitAtTable: giveUpSeat(root, character); break;
        case Action::PoleDance: root.poleTaken[held] = false; break;
        case Action::ServeAtBar: root.barOccupied[held] = false; break;
        default: break;
    }
}

void decideEmployee(GameRoot& root, Character& employee) {
    switch (employee.typee) {
        case Kind::Stripper:
            actionGo(root, employee, employee.stadeDanced ? Action::Flirt : Action::PoleDance);
            break;
        case Kind::Barmaid: actionGo(root, employee, Action::ServeAtBar); break;
        case Kind::Bouncer: decideBouncer(root, employee); break;
        default: decideBusboy(root, employee); break;
    }
}

// An employee still in costume is sent to undress first; once stadeSuit is off, the same question
// gives the staff door.
Action wayOut(const Character& character) {
    if (!character.employee()) return Action::LeaveByEntrance;
    return character.stadeSuit ? Action::Undress : Action::LeaveByStaffDoor;
}

void leaveBy(Character& character, Zone door) {
    // A slapped client sees stars for a moment before he slinks off.
    if (character.stadeHurt != Injury::None && !character.moving && character.moveTimer > 0) return;
    // goTo() answers true on arrival, so clearGo is not set while the character is still walking.
    if (character.goTo(door)) character.clearGo = true;
}

void carryOut(GameRoot& root, Character& character) {
    // With no default here, compiler warnings can point out an action added to the enum but not to
    // this switch.
    switch (character.action) {
        case Action::None: break;
        case Action::FetchBottle: fetchBottle(root, character); break;
        case Action::UseToilets: useToilets(root, character); break;
        case Action::SitAtTable: sitAtTable(root, character); break;
        case Action::PrivateDance: privateDance(root, character); break;
        case Action::AskForMoney: askForMoney(root, character); break;
        case Action::FetchLiquor: fetchLiquor(root, character); break;
        case Action::CarryLiquor: carryLiquor(root, character); break;
        case Action::StopHarasser: stopHarasser(root, character); break;
        case Action::StopFight: stopFight(root, character); break;
        case Action::PickCleaningJob: pickCleaningJob(root, character); break;
        case Action::Dress: dress(root, character); break;
        case Action::Undress: undress(root, character); break;
        case Action::LeaveByEntrance: leaveBy(character, Zone::Entrance); break;
        case Action::LeaveByStaffDoor: leaveBy(character, Zone::StaffDoor); break;
        case Action::PoleDance: poleDance(root, character); break;
        case Action::Flirt: flirt(root, character); break;
        case Action::ServeAtBar: serveAtBar(root, character); break;
        case Action::ClearTable: clearTable(root, character); break;
        case Action::EmptyTrash: emptyTrash(root, character); break;
        case Action::MopPuddle: mopPuddle(root, character); break;
        case Action::PickUpBottle: pickUpBottle(root, character); break;
        case Action::ClaimDancer: claimDancer(root, character); break;
        case Action::Harass: harass(root, character); break;
        case Action::Fight: fight(root, character); break;
        case Action::KnockedOut: lieKnockedOut(character); break;
        case Action::DjSet: playSet(root, character); break;
        case Action::VisitBoss: visitBoss(root, character); break;
        case Action::Arrested: leaveArrested(root, character); break;
    }
}

}  // namespace

// Starts only the actions listed. Any other is ignored and the current one goes on, which is why
// leaveWhenSpent() calls start() directly for the ways out.
void actionGo(GameRoot& root, Character& character, Action action) {
    switch (action) {
        case Action::PickCleaningJob: character.stadeBusboyTasks = 0; [[fallthrough]];
        case Action::FetchLiquor:
        case Action::StopHarasser:
        case Action::StopFight: character.start(action, searchTicks); break;
        case Action::PoleDance: startPoleDance(root, character); break;
        case Action::Flirt: character.start(action, seconds(15)); break;
        case Action::ServeAtBar: takeBar(root, character); break;
        case Action::EmptyTrash: character.start(action, choreTicks(character)); break;
        default: break;
    }
}

void dropAction(GameRoot& root, Character& character) {
    // release() reads action and actionWhat, so it must run before start() replaces them;
    // otherwise a pole or urinal would stay marked as used with nobody there.
    release(root, character);
    character.start(Action::None);
    character.dropTarget();
}

void clearActions(GameRoot& root, Character& character) {
    dropAction(root, character);
    // The lower the level, the longer the pause: one second at topStaffLevel, three seconds two
    // levels below it.
    character.distracted = seconds(shell::topStaffLevel + 1 - character.lvl);
}

void decide(GameRoot& root, Character& character) {
    // Clients and celebrities are handed on before the idle test, so their own functions are also
    // called in the middle of an action.
    if (character.typee == Kind::Client) return decideClient(root, character);
    if (character.typee == Kind::Celebrity) return decideCelebrity(root, character);
    if (!character.idle()) return;

    if (character.typee == Kind::Dj) character.start(Action::DjSet, minutes(2));
    if (character.typee == Kind::Officer) character.start(Action::AskForMoney, 0, bossSlot);
    if (character.employee() && character.stadeSuit && character.actionCan) decideEmployee(root, character);
}

void leaveWhenSpent(GameRoot& root, Character& character) {
    switch (character.action) {
        // These four are left to run to their own end, and the character is not sent off until a
        // later call finds another action.
        case Action::UseToilets:
        case Action::SitAtTable:
        case Action::KnockedOut:
        case Action::Arrested: return;
        default: break;
    }
    const Action leaving = wayOut(character);
    // Without this test, each further call would start the way out again from the beginning.
    if (character.action == leaving) return;
    clearActions(root, character);
    character.start(leaving);
}

void act(GameRoot& root, Character& character) {
    // An action that hands over to one with a higher code lets it begin in the same pass.
    Action done = Action::None;
    // The codes in Action set the order. If code 10 hands over to code 20, the new action runs in
    // this pass; a change from 20 to 10 waits for the next. done rises with each round, so the
    // loop must end, and None, being 0, does not enter it.
    while (character.action > done) {
        done = character.action;
        carryOut(root, character);
    }
}

// Meant to be called on each pass until it answers true. It is false on the way to the zone, and
// false again on the pass that arrives and takes aim; only a later pass, with actionTarget set,
// gives true.
bool approach(Character& character, Zone zone, SceneId target, Point offset) {
    if (!character.goTo(zone)) return false;
    if (character.actionTarget) return true;
    character.aimAt(target, offset);
    return false;
}

// True tells the caller that its action has been dropped, so it must not carry on with it. The
// random wait is drawn only when there is a fight, and moving the draw would shift later random
// results for the same seed.
bool stopsForFight(GameRoot& root, Character& character) {
    if (!root.fightInClub) return false;
    clearActions(root, character);
    character.waitFor(seconds(root.random.within(4, 8)));
    return true;
}

}  // namespace velmora::club
