#include "club/characters/behaviours.h"
#include "club/overlay/feedback.h"

namespace velmora::club {
namespace {

/// The swing is counted in frames, as its clip is, and lands with this many left.
constexpr double swingFrames = 30;
constexpr double blowLands = 11;
constexpr double armsReach = 70;
constexpr Point beforeOffender{0, 50};
constexpr double afterBlow = seconds(3);
constexpr double knockOutShake = 20;

/// The client whom he is after, chosen now if need be. Null if there is none, or if that one has stopped,
/// which ends the action.
Character* offenderFor(GameRoot& root, Character& bouncer, Action offence) {
    if (bouncer.actionWhat == 0) {
        Character* client =
            firstOf(root, clientSlots, [offence](const Character& other) { return other.action == offence; });
        if (client != nullptr) bouncer.start(bouncer.action, swingFrames, client->slot());
        return client;
    }
    Character& client = characterIn(root, bouncer.actionWhat);
    if (client.does(offence)) return &client;
    clearActions(root, bouncer);
    return nullptr;
}

/// Closes in and swings; true as the blow lands.
bool strikes(GameRoot& root, Character& bouncer, Character& client, Zone zone) {
    if (bouncer.standsIn(zone)) {
        bouncer.aimAt(client.id(), beforeOffender);
    } else {
        bouncer.goTo(zone);
    }
    if (bouncer.moving || checkDist(root, bouncer, client) > armsReach) return false;

    bouncer.slapping = true;
    bouncer.back = true;
    bouncer.actionTimer -= 1;
    if (bouncer.actionTimer > blowLands) return false;
    client.back = false;
    client.scaleX = -bouncer.scaleX;
    return true;
}

}  // namespace

void decideBouncer(GameRoot& root, Character& bouncer) {
    if (root.clientArrassing > 0) {
        actionGo(root, bouncer, Action::StopHarasser);
    } else if (root.clientFighting > 0) {
        actionGo(root, bouncer, Action::StopFight);
    }
}

void stopHarasser(GameRoot& root, Character& bouncer) {
    Character* client = offenderFor(root, bouncer, Action::Harass);
    if (client == nullptr || !strikes(root, bouncer, *client, Zone::MainFloor)) return;
    clearBubble(root, client->slot());
    clearActions(root, *client);
    client->stadeHurt = Injury::Slapped;
    client->zoneGo = client->zoneIn;
    client->waitFor(afterBlow);
}

void stopFight(GameRoot& root, Character& bouncer) {
    Character* client = offenderFor(root, bouncer, Action::Fight);
    if (client == nullptr) return clearActions(root, bouncer);
    if (!strikes(root, bouncer, *client, client->zoneIn)) return;
    root.shake = knockOutShake;
    knockOut(root, *client);
    bouncer.waitFor(afterBlow);
}

}  // namespace velmora::club
