/*
 * Runs the two kinds of trouble that clients make: harassing a dancer and fighting each other. In
 * both, actionWhat holds the other one's slot, and the action looks that character up anew on each
 * pass and ends when he or she is no longer available. Energy is pinned to partingEnergy
 * meanwhile, which is too little for decideClient to give the client a seat afterwards. A fight
 * ends in knockOut for the one whose timer runs out first.
 */
#include "club/characters/behaviours.h"
#include "club/overlay/feedback.h"
#include "shell/sound.h"

namespace velmora::club {
namespace {

constexpr double harassmentTicks = minutes(2);
constexpr double pesteringRange = 120;
/// The one who starts a fight tires first.
constexpr double aggressorTicks = minutes(1);
constexpr double defenderTicks = minutes(2);
constexpr double stepFromTable = 60;
constexpr Point fromOpponent{-50, -25};

bool outOfReach(const Character& dancer) {
    return !dancer.present() || dancer.energy <= 0 || dancer.stadeArrested;
}

void corner(GameRoot& root, Character& dancer) {
    if (!dancer.idle()) {
        clearActions(root, dancer);
        dancer.distracted = seconds(3);
    }
    dancer.zoneForceGo = Zone::MainFloor;
}

// The earlier action is cleared first because start does not end it. With willFight off, he cannot
// be picked as an opponent again.
void squareUp(GameRoot& root, Character& client, const Character& opponent, double ticks) {
    clearActions(root, client);
    client.start(Action::Fight, ticks, opponent.slot());
    client.willFight = false;
    client.stadeSit = 0;
    client.y -= stepFromTable;
}

}  // namespace

void startHarassing(GameRoot& root, Character& client, Character& dancer) {
    clearActions(root, dancer);
    dancer.waitFor(seconds(5));

    // Spends the draw, so that he does not turn harasser a second time.
    client.willArass = 1;
    clearActions(root, client);
    client.start(Action::Harass, harassmentTicks, dancer.slot());
    bubbleGo(root, client.slot(), bubble::angry, harassmentTicks);
    sfxGo(root, Sfx::Harassment, dancer.position());
}

void harass(GameRoot& root, Character& client) {
    Character& dancer = characterIn(root, client.actionWhat);
    // Dropped on each pass and set again below only while she is more than 120 away, so he follows
    // her and stops once he is close.
    client.dropTarget();
    client.zoneGo = client.zoneIn;
    client.waitFor(seconds(2));
    client.energy = partingEnergy;
    // Her state is tested first: if she is gone, exhausted or arrested, he gives up whatever time
    // is left.
    if (outOfReach(dancer) || client.work(root.slowmotion)) {
        clearBubble(root, client.slot());
        return clearActions(root, client);
    }

    corner(root, dancer);
    client.scaleX = client.x > dancer.x ? -1 : 1;
    client.back = client.y > dancer.y;
    if (checkDist(root, client, dancer) > pesteringRange) {
        client.aimAt(dancer.id());
    } else {
        client.arrassing = true;
    }
}

// The caller must have got the client up already: his own stadeSit is then 0 and he cannot be
// found as his own opponent. If nobody at the table wants to fight, he keeps the action he had.
void pickFight(GameRoot& root, Character& client, int table) {
    Character* opponent = firstOf(root, clientSlots, [table](const Character& other) {
        return seated(other) && other.stadeSit == table && other.willFight;
    });
    if (opponent == nullptr) return;
    squareUp(root, client, *opponent, aggressorTicks);
    squareUp(root, *opponent, client, defenderTicks);
    bubbleGo(root, client.slot(), bubble::angry, aggressorTicks);
}

void fight(GameRoot& root, Character& client) {
    Character& opponent = characterIn(root, client.actionWhat);
    client.energy = partingEnergy;
    if (opponent.stadeHurt != Injury::None || !opponent.does(Action::Fight)) {
        client.moveTimer = 1;
        return clearActions(root, client);
    }

    client.fighting = true;
    client.waitFor(seconds(1));
    opponent.waitFor(seconds(1));
    // Held from the first blow on: one who sat on with no energy left would otherwise walk away from it.
    opponent.energy = partingEnergy;
    // Only the one in the lower slot places and turns the pair; if both did, each would move to
    // the other in turn.
    if (client.slot() < opponent.slot()) {
        client.moveTo(opponent.position() + fromOpponent);
        client.face(Facing::TowardsRight);
        opponent.face(Facing::AwayLeft);
    }
    if (client.work(root.slowmotion)) {
        knockOut(root, client);
        clearActions(root, opponent);
    }
}

void knockOut(GameRoot& root, Character& client) {
    clearBubble(root, client.slot());
    // Has to come before the new action is started, since start sets actionWhat to 0 and the
    // opponent's slot would be lost.
    clearBubble(root, client.actionWhat);
    clearActions(root, client);
    client.start(Action::KnockedOut);
    client.fighting = false;
    lieKnockedOut(client);
}

void lieKnockedOut(Character& client) {
    client.waitFor(1000);
    client.zoneIn = client.zoneGo = Zone::MainFloor;
    // While this is set, decideClient returns at once, so he starts no trip to the toilets, the
    // bar or a table.
    client.stadeHurt = Injury::KnockedOut;
    client.back = false;
    client.dropTarget();
}

}  // namespace velmora::club
