/*
 * Builds the club that the character tests run in, along with the helpers that steer it. The
 * fixture's constructor opens the club, adds the census to the game's handlers, empties the client
 * slots and lets two frames pass. bring() then has somebody arrive and overwrites the state that
 * arrival left behind, while the waiting helpers step the game until a condition holds or their
 * frame limit is spent.
 */
#include "club_floor.h"

#include "club/rules/census.h"
#include "support/settled_record.h"

namespace velmora::club {
namespace {

constexpr double never = 1e12;

void takeCensus(GameRoot& root) {
    checkClean(root);
    checkStaffOnStage(root);
    checkPeopleOnFloor(root);
}

Slots slotsFor(Kind kind) {
    switch (kind) {
        case Kind::Client: return clientSlots;
        case Kind::Celebrity: return slotsFrom(celebritySlot, celebritySlot);
        case Kind::Dj: return slotsFrom(djSlot, djSlot);
        case Kind::Officer: return slotsFrom(officerSlot, officerSlot);
        default: return slotsOf(staffTypeOf(kind));
    }
}

}  // namespace

SettledClub::SettledClub(std::uint64_t seed) : TestGame(seed) {
    testing::settleRecord(userVars());
}

void SettledClub::hire(shell::Row row, int level) {
    userVars().setFlag(key::staff(row), true);
    userVars()[key::staffLvl(row)] = level;
}

void SettledClub::open() {
    enterClub();
    root().duvodTipTimer = never;
}

ClubFloor::ClubFloor() {
    open();
    root().lockCode = shell::Block::PeriodicCheck;
    root().addHandler(takeCensus);
    for (int client : clientSlots) slot(client).gotoAndStop(Character::emptyFrame);
    frames(2);
}

Character& ClubFloor::bring(Kind kind, Zone zone, int level) {
    Character& character = *firstEmpty(root(), slotsFor(kind));
    // Rows count from 1 within the kind's slots: if the slots start at 2, the person in slot 3
    // gets row 2.
    const shell::Row row{staffTypeOf(kind), character.slot() - slotsFor(kind).front() + 1};
    if (isEmployee(kind)) {
        hire(row, level);
        userVars().setFlag(key::staffShift(row), true);
    }
    spawn(root(), character, kind, Arrival::ByDoor, row.slot);
    frames(1);

    // The lines from here on replace what spawning and the first frame set up, so they must stay
    // after both.
    clearActions(root(), character);
    character.zoneIn = character.zoneGo = character.currentZone = zone;
    character.moveTo(scene(root()).positionOf(idOf(zone)));
    character.waitFor(never);
    if (character.employee()) character.stadeSuit = true;
    character.energy = character.distracted = character.bladder = character.thirst = 1e6;
    character.stadeEnterClub = true;
    character.willArass = 1;
    character.willFight = false;
    return character;
}

Character& ClubFloor::seatedClient() {
    Character& client = bring(Kind::Client, Zone::MainFloor);
    EXPECT_TRUE(until([&] { return client.stadeSit != 0; }, aMinute));
    return client;
}

void ClubFloor::hearOut() {
    // The bound on the number of presses keeps a conversation that does not end from hanging the
    // test.
    for (int line = 0; line < texts::lineCount && root().dialOn != texts::Line::None; ++line) {
        game().find("interr.dial.mc_1.allVars.act").write(2);
        frames(1);
    }
}

bool ClubFloor::comesTo(const Character& character, Action action, int most) {
    return until([&] { return character.does(action); }, most);
}

bool ClubFloor::leaves(const Character& character, int most) {
    return until([&] { return !character.present(); }, most);
}

bool ClubFloor::carriesOut(Character& employee, Action order, int most) {
    employee.actionNext = order;
    // An employee at rest already does Action::None, so without this frame the wait below could
    // succeed before the order was even taken up.
    frames(1);
    return comesTo(employee, Action::None, most);
}

}  // namespace velmora::club
