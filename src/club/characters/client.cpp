/*
 * Decides what a client does next and carries out his trips to the bar and the toilets.
 * decideClient weighs bladder, thirst and energy and starts an action; fetchBottle and useToilets
 * then advance it pass by pass until it ends through clearActions. The needs are refilled when a
 * trip ends, which keeps the same trip from starting again at once. Urinals are claimed through
 * flags in the game root, and empties are counted in userVars, so clients compete for the one and
 * fill up the other together.
 */
#include "club/characters/behaviours.h"
#include "club/characters/litter.h"
#include "club/overlay/feedback.h"
#include "club/rules/economy.h"
#include "shell/sound.h"

namespace velmora::club {
namespace {

/// The row of the grid in which the club begins.
constexpr int doorRow = 50;
/// Less the club's rank.
constexpr int entranceFee = 30;

constexpr double bladderCalls = 15;
constexpr double bladderBursts = -10;
constexpr double satisfied = 100;
constexpr double patienceAtBar = seconds(17);
constexpr double angryPercent = 33;
constexpr double disgustPercent = 33;
constexpr double missPercent = 5;
constexpr Point beforeUrinal{-20, 40};

void getUp(GameRoot& root, Character& client) {
    clearActions(root, client);
    client.stadeSit = 0;
}

void goToToilets(GameRoot& root, Character& client) {
    getUp(root, client);
    // The level divides the time: at level 1 the visit takes 100 to 200 ticks, at level 4 only 25
    // to 50.
    client.start(Action::UseToilets, root.random.within(100, 200) / root.userVars.level(Item::Urinals));
}

// A seated client adds to his table's count, which stops at the maximum; one who stands still
// leaves the bottle on the floor. One who is walking keeps it, since that branch returns before
// stadeBeer is reset.
void putBottleDown(shell::Record& userVars, Character& client) {
    if (client.stadeSit != 0) {
        double& empties = userVars[key::tableBeers(client.stadeSit)];
        empties = std::min<double>(empties + 1, Table::mostEmpties);
    } else if (!client.moving) {
        droppedBottles.dropAt(userVars, client);
    } else {
        return;
    }
    client.stadeBeer = Drink::None;
}

/// He glances at one of the barmaids, and goes only if she is at her bar.
void tryBar(GameRoot& root, Character& client) {
    // One barmaid is drawn per call. If she is not serving at her bar nothing changes, and a
    // client who is still thirsty draws again the next time he decides.
    const Character& barmaid =
        characterIn(root, root.random.between(barmaidSlots.front(), barmaidSlots.back()));
    if (!barmaid.does(Action::ServeAtBar)) return;
    if (!barmaid.standsIn(Zone::BehindBar1) && !barmaid.standsIn(Zone::BehindBar2)) return;

    // Read before getUp sets stadeSit to 0, because pickFight needs the table he has just left.
    // putBottleDown also has to come before getUp, as it tells a seated client by the same field.
    const int table = seated(client) ? client.stadeSit : 0;
    if (client.stadeBeer == Drink::Holding) putBottleDown(root.userVars, client);
    getUp(root, client);
    // actionWhat gets the number of the zone in front of the bar, not that of the bar; fetchBottle
    // turns it back into 1 or 2.
    client.start(Action::FetchBottle, patienceAtBar, zoneNumber(beforeBar(barmaid.actionWhat)));
    if (table != 0 && client.willFight) pickFight(root, client, table);
}

void buy(GameRoot& root, Character& client, BarBottle& bottle) {
    bottle.show(false);
    cashGo(root, client.position(), bottle.cashValue);
    // A bottle at the plain price earns cash only; the star is for one that sold for more.
    if (bottle.cashValue > bottlePrice) starsGo(root, bottle.position(), 1);
    client.stadeBeer = Drink::Holding;
    client.thirst = satisfied;
    clearActions(root, client);
}

// Thirst returns to between 20 and 60, not to the full 100, so he tries again sooner than a client
// who was served.
void giveUpOnBar(GameRoot& root, Character& client) {
    client.thirst = root.random.within(20, 60);
    clearActions(root, client);
    if (!root.random.chance(angryPercent)) return;
    client.energy = 0;
    bubbleGo(root, client.slot(), bubble::angry);
    sfxGo(root, Sfx::ManGrumbles, client.position());
}

// One urinal is drawn per call. If it is taken, the client keeps no target and useToilets calls
// again on a later pass.
void lookForUrinal(GameRoot& root, Character& client) {
    const int urinal = root.random.between(1, shell::urinalCount);
    if (!root.urinalUsed[urinal]) {
        root.urinalUsed[urinal] = true;
        client.actionWhat = urinal;
        client.aimAt(Scene::urinalId(urinal), beforeUrinal);
    }
    // Tested on each call, even when a urinal has just been claimed, so a longer search makes
    // leaving likelier: at 33 percent, two calls with a puddle about give a 55 percent chance.
    if (root.pissOnFloor > 0 && root.random.chance(disgustPercent)) {
        client.energy = 0;
        clearActions(root, client);
        bubbleGo(root, client.slot(), bubble::disgust);
    }
}

void beRelieved(GameRoot& root, Character& client) {
    client.bladder = satisfied;
    clearActions(root, client);
}

void useUrinal(GameRoot& root, Character& client) {
    client.face(Facing::AwayRight);
    // Raised to at least 99 before the time is up, so that the bursting test at the end of
    // useToilets cannot hit a client who is already at the urinal.
    client.bladder = std::max(client.bladder, satisfied - 1);
    if (!client.work(root.slowmotion)) return;

    sfxGo(root, Sfx::UrinalFlush, client.position());
    beRelieved(root, client);
    if (root.random.chance(missPercent)) {
        sfxGo(root, Sfx::ManGrumbles);
        puddles.dropAt(root.userVars, client);
    } else {
        sfxGo(root, Sfx::ManRelieved, client.position());
    }
}

}  // namespace

// The order sets the priority: toilets, then bar, then table. atLeisure looks at the action afresh
// on each call, so with bladder 10 and thirst -1 the client heads for the toilets and the bar test
// then fails. Only the bladder can break off a wait for a bottle.
void decideClient(GameRoot& root, Character& client) {
    if (client.stadeHurt != Injury::None) return;
    const auto atLeisure = [&client] { return client.idle() || client.action == Action::SitAtTable; };

    if (client.bladder <= bladderCalls && (atLeisure() || client.action == Action::FetchBottle)) {
        goToToilets(root, client);
    }
    if (client.thirst < 0 && atLeisure()) tryBar(root, client);
    // Nobody leaves a table for want of energy, so one who is about to go must not take one.
    if (client.idle() && client.stadeSit == 0 && client.energy > partingEnergy) {
        client.start(Action::SitAtTable);
    }
}

void payAtDoor(GameRoot& root, Character& client) {
    // The flag makes him pay once. A row above 50 means that he is still outside; at rank 5 the
    // fee is 30 - 5 = 25.
    if (client.stadeEnterClub || !client.placed() || cellOf(client.position()).cY > doorRow) return;
    client.stadeEnterClub = true;
    cashGo(root, client.position(), entranceFee - root.rank);
}

void fetchBottle(GameRoot& root, Character& client) {
    const int bar = client.actionWhat == zoneNumber(Zone::BeforeBar1) ? 1 : 2;
    if (!client.goTo(beforeBar(bar))) return;

    if (client.stadeBeer != Drink::Waiting) {
        sfxGo(root, Sfx::ClientOrders, client.position());
        client.stadeBeer = Drink::Waiting;
    }
    // The bottle is looked for before patience is counted, so one that shows on his last tick is
    // still sold. Patience runs only while he stands before the bar, since goTo returns early
    // until then.
    if (BarBottle& bottle = scene(root).bottleBar(bar); bottle.showing()) {
        buy(root, client, bottle);
    } else if (client.work(root.slowmotion)) {
        giveUpOnBar(root, client);
    }
}

void useToilets(GameRoot& root, Character& client) {
    if (client.goTo(Zone::Toilets)) {
        if (client.actionTarget) {
            useUrinal(root, client);
        } else {
            lookForUrinal(root, client);
        }
    }
    // Also reached by a client who stands waiting on the way or finds no free urinal. The action
    // is tested again because useUrinal or lookForUrinal may have ended it a moment ago.
    if (client.action == Action::UseToilets && !client.moving && client.bladder <= bladderBursts) {
        beRelieved(root, client);
        puddles.dropAt(root.userVars, client);
    }
}

}  // namespace velmora::club
