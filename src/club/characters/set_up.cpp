/*
 * Prepares a character for a new stay in the club. setUp wipes the state left in the slot, opens
 * the zones the kind may enter, fills in looks and energy, and then draws the random traits.
 * arrive places the character at a door or in a random zone. Both depend on arriveClub, which
 * tells those who come through the door from those who are to be found inside already.
 */
#include "club/characters/behaviours.h"
#include "shell/wording.h"
#include "widgets/figure/figure.h"

namespace velmora::club {
namespace {

constexpr std::string_view bossName = "DE VAROV";
constexpr int highestLook = 99;
constexpr double energyPerLevel = seconds(18);
constexpr double quitterPercent = 33;
/// It takes two of them at one table, so that a full club sees a fight about every ten minutes.
constexpr double fighterPercent = 35;
/// Until the first tutorial step sends him in, the boss waits in the street.
constexpr double heldAtEntrance = 1000000;

// Starts with the zones all open and closes some by kind. A kind without a case, such as Dj or
// Celebrity, keeps them all, and a newly added zone is open to everyone until it is listed here.
void allowZones(Character& character) {
    using enum Zone;
    for (int zone : oneTo(zoneCount)) character.zoneOn[zone] = true;
    const auto forbid = [&character](std::initializer_list<Zone> zones) {
        for (const Zone zone : zones) character.zoneOn[zoneNumber(zone)] = false;
    };

    switch (character.typee) {
        case Kind::Boss: forbid({Cabins, BehindBar1, BehindBar2, Stage}); break;
        case Kind::Stripper: forbid({Entrance, Toilets, Office, Backstage, BehindBar1, BehindBar2}); break;
        case Kind::Barmaid:
            forbid({MainFloor, Toilets, Office, Cabins, Backstage, BeforeBar1, BeforeBar2, Stage});
            break;
        case Kind::Bouncer: forbid({Office, Cabins, Backstage, BehindBar1, BehindBar2, Stage}); break;
        case Kind::Busboy: forbid({Office, Cabins, Backstage, Stage}); break;
        case Kind::Client: forbid({LockerRoom, Office, Backstage, BehindBar1, BehindBar2, Stage}); break;
        case Kind::Officer: forbid({Backstage, BehindBar1, BehindBar2, Stage}); break;
        default: break;
    }
}

/// The men whom one knows by sight have a head and a suit of the same number.
void wearOwnLook(Character& character, int look, int skin) {
    character.head = character.clothes = look;
    character.skin = skin;
}

void setUpEmployee(GameRoot& root, Character& employee) {
    const shell::Record& userVars = root.userVars;
    const shell::Row row = employee.row();
    employee.persoName = shell::nameOf(root, row);
    employee.head = userVars.index(key::staffHead(row), 1, highestLook);
    employee.skin = userVars.index(key::staffSkin(row), 1, highestLook);
    employee.lvl = userVars.level(row);
    // Level 5 gives 3 minutes and 5 * 18 seconds, or 270 seconds in all.
    employee.energy = minutes(3) + energyPerLevel * employee.lvl;

    const bool unpaid = userVars[key::billsWarnings(shell::Bill::Staff)] >= 2;
    // This is an intention; weighQuitting acts on it later in the shift or drops it when the
    // warnings are gone.
    employee.stadeQuitJob =
        unpaid && employee.arriveClub == Arrival::ByDoor && root.random.chance(quitterPercent);
}

widgets::Look drawClientLook(shell::Random& random) {
    widgets::Look look{.build = widgets::Build::Man};
    const double skin = random.within(0, 100);
    // Out of a hundred, 55 get skin 1, 30 get skin 2 and 15 get skin 3; a draw of 70 gives 2.
    look.skin = skin <= 55 ? 1 : skin <= 85 ? 2 : 3;
    if (look.skin == 3) {
        const double head = random.within(0, 100);
        look.head = head <= 80 ? 12 : head <= 90 ? 4 : 6;
    } else {
        look.head = random.between(1, 12);
    }
    look.clothes = random.between(1, 10);
    return look;
}

void setUpClient(GameRoot& root, Character& client) {
    shell::Random& random = root.random;
    Scene& club = scene(root);
    // Looks are drawn one client ahead. This copy must be made before nextClient is overwritten
    // below; the very first client finds nothing prepared and draws on the spot.
    const widgets::Look look = club.nextClient ? club.nextClient->look : drawClientLook(random);
    client.skin = look.skin;
    client.head = look.head;
    client.clothes = look.clothes;
    const widgets::Look next = drawClientLook(random);
    club.nextClient = Scene::NextClient{next, widgets::picturesOf(root.art, next)};
    client.energy = random.within(minutes(1), minutes(3));
    client.willFight = root.userVars.isOn(key::tuto(5)) && random.chance(fighterPercent);
}

void setUpCelebrity(GameRoot& root, Character& celebrity) {
    wearArrivalLook(root, celebrity);
    celebrity.energy = minutes(2);
    celebrity.moveTimer = 15;
    celebrity.zoneIn = celebrity.zoneGo = Zone::Entrance;
    celebrity.moveTo(scene(root).positionOf(idOf(Zone::Entrance)));
}

void setUpKind(GameRoot& root, Character& character) {
    // Stands for the kinds that set no energy of their own, such as the boss and the officer.
    character.energy = minutes(1);
    switch (character.typee) {
        case Kind::Boss:
            wearOwnLook(character, 15, 2);
            character.persoName = bossName;
            break;
        case Kind::Stripper:
        case Kind::Barmaid:
        case Kind::Bouncer:
        case Kind::Busboy: setUpEmployee(root, character); break;
        case Kind::Client: setUpClient(root, character); break;
        case Kind::Celebrity: setUpCelebrity(root, character); break;
        case Kind::Dj:
            wearOwnLook(character, 21, 1);
            character.energy = minutes(2);
            break;
        case Kind::Officer:
            wearOwnLook(character, 17, 3);
            root.camWhat = character.id();
            break;
        default: wearOwnLook(character, 16, 1); break;
    }
    // Keeps the full amount, before beAlreadyInside takes part of it away. weighQuitting measures
    // half energy against it.
    character.energy_st = character.energy;
}

/// Somewhere in the middle of the stay or the shift.
void beAlreadyInside(shell::Random& random, Character& character) {
    // The 1 keeps the result above zero: of 3600, a draw of 0 leaves 1 and a draw of 0.5 leaves
    // 1801.
    character.energy = rounded(random.next() * character.energy + 1);
    character.stadeSuit = true;
    character.distracted = random.chance(50) ? 0 : random.within(0, seconds(5));
}

Zone doorOf(const GameRoot& root, const Character& character) {
    if (character.employee()) return Zone::StaffDoor;
    return character.typee == Kind::Boss && root.userVars.isOn(key::tuto(2)) ? Zone::Office : Zone::Entrance;
}

}  // namespace

void setUp(GameRoot& root, Character& character) {
    shell::Random& random = root.random;
    // The action has to be dropped while the state still tells what it was; the next line erases
    // that.
    dropAction(root, character);
    static_cast<CharacterState&>(character) = {};
    character.resett = false;
    allowZones(character);
    setUpKind(root, character);
    if (character.arriveClub == Arrival::Inside) beAlreadyInside(random, character);

    character.stadeDanceSideTimer = random.within(0, 150);
    // Bouncers widen the range: with none the draw is from 1 to 5, with two from 1 to 19.
    character.willArass = random.between(1, 5 + 7 * root.bouncersOnStage);
    character.throwCashTimer = random.within(seconds(2), seconds(5));
    character.back = random.chance(50);
    character.bladder = random.within(20, 120);
    character.thirst = random.within(0, 100);
}

void arrive(GameRoot& root, Character& character) {
    const bool byDoor = character.arriveClub != Arrival::Inside;
    const Zone zone = byDoor ? doorOf(root, character) : static_cast<Zone>(root.random.between(1, zoneDraws));
    // A draw past the last zone or of a closed one leaves the character unplaced by this call.
    if (!character.mayEnter(zone)) return;

    character.zoneIn = character.zoneGo = zone;
    character.moveTo(scene(root).positionOf(idOf(zone)));
    if (byDoor && character.typee == Kind::Boss && zone == Zone::Entrance) {
        // rest clears this timer as soon as zoneForceGo names a zone, so he need not wait it out.
        character.moveTimer = heldAtEntrance;
    }
}

}  // namespace velmora::club
