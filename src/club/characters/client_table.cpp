/*
 * Seats clients at the tables and makes them tip the dancers. sitAtTable runs on each pass: it
 * claims a seat through lookForSeat, lets the client tip, and sits him down once his timer has run
 * out. A claim lives in two places, the client's actionWhat and stadePlace and the free places in
 * tablePlaces, and giveUpSeat has to undo it. stallGuys holds back clients who are bound for a
 * table.
 */
#include "club/characters/behaviours.h"
#include "club/rules/economy.h"
#include "club/scene/character_animation.h"
#include "shell/sound.h"

namespace velmora::club {
namespace {

constexpr Numbered<Facing, shell::seatsPerTable> seatFacings{
    {Facing::TowardsLeft, Facing::TowardsRight, Facing::AwayLeft, Facing::AwayRight}};

constexpr int smallestTip = 5;
constexpr double celebrityHaste = 0.75;
constexpr double djBonusPercent = 50;
constexpr double cheerPercent = 25;

/// Whether a client sits at this table or is on his way to a seat there.
bool holdsSeatAt(const Character& client, int table) {
    return client.action == Action::SitAtTable && client.actionWhat == table;
}

/// 0 if there is none.
int highestFreeSeat(const GameRoot& root, int table) {
    // Seats are tried from the highest number down, and one counts as free only when no client
    // slot holds it, whether he already sits there or is still coming.
    for (int seat = shell::seatsPerTable; seat >= 1; --seat) {
        const auto holdsIt = [=](const Character& client) {
            return holdsSeatAt(client, table) && client.stadePlace == seat;
        };
        if (firstOf(root, clientSlots, holdsIt) == nullptr) return seat;
    }
    return 0;
}

void lookForSeat(GameRoot& root, Character& client) {
    const int table = root.random.between(1, shell::tableCount);
    // A table with no free place or with the most empties is passed over. The client then keeps
    // actionWhat at 0, so sitAtTable draws another table on a later pass.
    if (root.tablePlaces[table] <= 0 || root.userVars[key::tableBeers(table)] >= Table::mostEmpties) return;
    const int seat = highestFreeSeat(root, table);
    if (seat == 0) return;

    // Taken only after a seat was found, so a failed search leaves the count alone. giveUpSeat
    // adds the place back.
    --root.tablePlaces[table];
    client.actionWhat = table;
    client.stadePlace = seat;
    client.aimAt(Scene::tableId(table), seatOffsets[seat]);
}

void sitDown(GameRoot& root, Character& client) {
    const Table& table = scene(root).table(client.actionWhat);
    // From now on his own clip draws the chair, which must not jump.
    client.moveTo(table.position() + seatOffsets[client.stadePlace]);
    // Being no longer 0, this keeps sitAtTable from seating him a second time.
    client.stadeSit = client.actionWhat;
    table.chair(client.stadePlace).visible = false;
    sfxGo(root, Sfx::ClientSits, client.position());
}

// Level 1 adds nothing. With the DJ's 5, a dance floor at level 3 and a best dancer of level 4,
// the bonus is 5 + 2 + 3 = 10.
int tipBonus(GameRoot& root) {
    const bool dj = characterIn(root, djSlot).does(Action::DjSet) && root.random.chance(djBonusPercent);
    return (dj ? smallestTip : 0) + (root.userVars.level(Item::Dancefloor) - 1) +
           (root.strippersMaxLvlOnStage - 1);
}

/// The higher the dancers' mean level, the likelier the larger notes.
int noteForStrippers(GameRoot& root) {
    // Divides by the number of strippers on stage, so it may be called only when there is one.
    // With a mean level of 8, a draw of 0.9 gives 7.2 and a 20, 0.5 gives 4 and a 10, and 0.4
    // gives 3.2 and a 5.
    const double show = root.random.next() * root.strippersLvlOnStage / root.strippersOnStage;
    return show > 6.66 ? 20 : show > 3.33 ? 10 : smallestTip;
}

void throwCash(GameRoot& root, Character& client, int tip, Point cheerFrom) {
    cashGo(root, client.position(), tip);
    if (CharacterAnimation* clip = client.anims()->clip()) clip->play();
    if (root.random.chance(cheerPercent)) sfxGo(root, Sfx::ClientCheers, cheerFrom);
}

void tipWhenDue(GameRoot& root, Character& client) {
    client.throwCashTimer -= root.slowmotion;
    if (client.throwCashTimer > 0) return;
    // More dancers mean quicker tips: one gives a pause of 3 to 6 seconds, three give 1 to 2. The
    // timer is set before anyone is looked for, so with an empty stage he pays nothing and tries
    // again after 4 to 8 seconds.
    const double pause = seconds(4 - root.strippersOnStage);
    client.throwCashTimer = root.random.within(pause, 2 * pause);

    const Character& celebrity = characterIn(root, celebritySlot);
    if (celebrity.does(Action::PoleDance) && !celebrity.moving) {
        client.throwCashTimer *= celebrityHaste;
        const int note = root.random.between(1, 3) * smallestTip;
        throwCash(root, client, note + tipBonus(root), {});
    } else if (root.strippersOnStage > 0) {
        const int note = noteForStrippers(root);
        const int tip = note + tipBonus(root);
        throwCash(root, client, tip, client.position());
        // The whole tip is credited to each stripper in a pole dance, not a share of it; the
        // club's cash grows by it once.
        for (int slot : stripperSlots) {
            const Character& stripper = characterIn(root, slot);
            if (stripper.does(Action::PoleDance)) credit(root, stripper, key::staffStat_income, tip);
        }
    }
}

}  // namespace

void sitAtTable(GameRoot& root, Character& client) {
    if (!client.goTo(Zone::MainFloor)) return;
    if (client.actionWhat == 0) return lookForSeat(root, client);

    tipWhenDue(root, client);
    client.face(seatFacings[client.stadePlace]);
    // work comes first so that the timer goes on counting for a seated client too. The action
    // starts with 0 ticks, so he sits at once unless stallGuys has given him time to wait.
    if (client.work(root.slowmotion) && client.stadeSit == 0) sitDown(root, client);
}

// Reads the claim from the client, so it must run before actionWhat and stadePlace are
// overwritten, and only for one who has a table. The cap keeps the count from passing the number
// of seats.
void giveUpSeat(GameRoot& root, const Character& client) {
    const int table = client.actionWhat;
    root.tablePlaces[table] = std::min(root.tablePlaces[table] + 1, shell::seatsPerTable);
    scene(root).table(table).chair(client.stadePlace).visible = true;
}

// sitDown waits for the action's timer, so these 20 seconds keep a client who has not sat down yet
// on his feet.
void stallGuys(GameRoot& root, SceneId table) {
    for (int slot : clientSlots) {
        Character& client = characterIn(root, slot);
        if (client.does(Action::SitAtTable) && client.standsIn(Zone::MainFloor) &&
            client.actionTarget == table) {
            client.actionTimer = seconds(20);
        }
    }
}

}  // namespace velmora::club
