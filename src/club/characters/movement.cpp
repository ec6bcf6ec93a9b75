/*
 * Moves characters about the club, first by choosing a speed and then by applying it. On each pass
 * steer picks one of three modes: straight to an action's target, resting in a zone, or walking
 * the stops of a route from zoneIn to zoneGo. advance then adds the speeds to the position, so it
 * belongs after steer. zoneIn equal to zoneGo means arrived; a wish in zoneForceGo redirects a
 * walker under way or ends a rest.
 */
#include <utility>

#include "club/characters/behaviours.h"
#include "shell/sound.h"

namespace velmora::club {
namespace {

/// The second stop of every route that comes in by the staff door.
constexpr SceneId insideStaffDoor = SceneId::waypoint(23);
constexpr double energyToComeIn = 50;
constexpr double aimDelay = 2;
constexpr double liftEasing = 0.2;

void halt(Character& character) {
    character.speedX = character.speedY = 0;
}

// Each axis is checked by itself against the distance of one pass. With speedWalk 3 and 2 ticks
// the stride is 6, so an aim 5 away on both axes counts as reached.
bool hasReached(const Character& character, Point aim, double ticks) {
    const double stride = character.speedWalk * ticks;
    return std::abs(aim.x - character.x) < stride && std::abs(aim.y - character.y) < stride;
}

// The speed is shared out by the sum of both distances: a way of (30, -10) at speedWalk 4 gives 3
// and -1. A zero length would divide by zero, so the walker halts instead.
void headFor(Character& character, Point aim) {
    const Point way = aim - character.position();
    const double length = std::abs(way.x) + std::abs(way.y);
    if (!(length > 0)) return halt(character);
    character.speedX = way.x * character.speedWalk / length;
    character.speedY = way.y * character.speedWalk / length;
}

void forgetAim(Character& character, double delay) {
    character.moveAdjustX = character.moveAdjustY = 0;
    character.moveAdjustTimer = delay;
}

/// A walker who is wanted elsewhere changes to the first route there that passes the stop ahead.
void reroute(Character& character) {
    const Zone wanted = character.zoneForceGo;
    if (!character.moving || wanted == character.zoneGo || !character.mayEnter(wanted)) return;

    for (int start : oneTo(zoneCount)) {
        const Route& route = routeBetween(static_cast<Zone>(start), wanted);
        const int stop = route.find(character.moveTarget);
        if (stop == 0) continue;
        // The walker now counts as coming from the start of the new route, which need not be the
        // zone it left.
        character.zoneIn = static_cast<Zone>(start);
        character.zoneGo = wanted;
        character.zoneForceGo = Zone::None;
        character.path = character.pathCheck = route;
        character.pathNb = stop;
        return;
    }
    character.pathCheck = {};
}

void rest(GameRoot& root, Character& character) {
    halt(character);
    // The wish is used up here even if mayEnter then refuses the zone.
    const Zone forced = std::exchange(character.zoneForceGo, Zone::None);
    if (forced != Zone::None) character.moveTimer = 0;
    if (character.moveTimer > 0) {
        character.moveTimer -= root.slowmotion;
        return;
    }

    // A draw of 14 to 20 names no zone; the character stays and draws again on the next pass.
    const Zone next = forced != Zone::None ? forced : static_cast<Zone>(root.random.between(1, zoneDraws));
    if (!character.mayEnter(next) || next == character.zoneGo) return;
    character.zoneGo = next;
    character.moving = true;
    character.path = routeBetween(character.zoneIn, next);
    character.pathNb = 1;
    forgetAim(character, 0);
}

void passStop(GameRoot& root, Character& character) {
    const bool comesIn =
        character.pathNb == 1 && character.path[2] == insideStaffDoor && character.zoneIn == Zone::StaffDoor;
    if (comesIn && character.employee() && !character.stadeSuit && character.energy >= energyToComeIn) {
        sfxGo(root, Sfx::StaffDoor, character.position());
    }

    ++character.pathNb;
    // walkRoute still calls drawAim with the stop just passed. The delay keeps that call from
    // drawing a point on the old shape for the next stop.
    forgetAim(character, aimDelay);
    // moveTarget is still the stop just reached, and a route ends with its destination. Making
    // zoneIn equal to zoneGo hands the character over to rest.
    if (character.moveTarget == idOf(character.zoneGo)) {
        character.zoneIn = character.zoneGo;
        character.moveTimer = seconds(root.random.within(character.waitingMin, character.waitingMax));
    }
}

/// One try a pass at a point on the stop's own shape.
void drawAim(GameRoot& root, Character& character, const stage::Node& stop) {
    if (character.moveAdjustTimer > 0) {
        character.moveAdjustTimer -= root.slowmotion;
    } else if (character.moveAdjustX == 0) {
        const stage::Rect area = stop.bounds();
        const Point aim{root.random.within(-0.5, 0.5) * area.width,
                        root.random.within(-0.5, 0.5) * area.height};
        // The bounds can be larger than the shape. A point outside it is thrown away and the next
        // pass tries again; until then the aim is the stop's own position.
        if (!stop.covers(aim)) return;
        character.moveAdjustX = aim.x;
        character.moveAdjustY = aim.y;
    }
}

void walkRoute(GameRoot& root, Character& character) {
    character.moveTarget = character.path[character.pathNb];
    const stage::Node* stop = scene(root).find(character.moveTarget);
    if (stop == nullptr) {
        character.zoneGo = character.zoneIn;
        return halt(character);
    }

    character.moving = true;
    const Point aim = stop->position() + Point{character.moveAdjustX, character.moveAdjustY};
    if (hasReached(character, aim, root.slowmotion)) {
        passStop(root, character);
    } else {
        headFor(character, aim);
    }
    // The selected one dawdles, so that the buttons over its head can be hit.
    if (root.persoOn == character.slot()) {
        character.speedX /= 2;
        character.speedY /= 2;
    }
    drawAim(root, character, *stop);
}

void walkToTarget(GameRoot& root, Character& character) {
    const Point aim = scene(root).positionOf(character.actionTarget) +
                      Point{character.actionTargetAdjustX, character.actionTargetAdjustY};
    character.moving = !hasReached(character, aim, root.slowmotion);
    if (character.moving) {
        headFor(character, aim);
    } else {
        halt(character);
    }
}

void followFloor(GameRoot& root, Character& character) {
    character.high = scene(root).floorHeightAt(character.position());
    double lift = character.anims()->y;
    stage::ease(lift, character.high, liftEasing * root.slowmotion);
    character.setLift(lift);
}

}  // namespace

void steer(GameRoot& root, Character& character) {
    // Must come before moving is cleared, since reroute acts on whoever was walking in the last
    // pass.
    reroute(character);
    character.moving = false;
    if (!character.placed() || character.zoneGo == Zone::None) return;

    if (character.actionTarget) {
        walkToTarget(root, character);
    } else if (character.zoneIn == character.zoneGo) {
        rest(root, character);
    } else {
        walkRoute(root, character);
    }
}

void advance(GameRoot& root, Character& character) {
    character.currentZone = character.moving ? Zone::None : character.zoneIn;
    if (character.moving) followFloor(root, character);
    character.x += character.speedX * root.slowmotion;
    character.y += character.speedY * root.slowmotion;
}

}  // namespace velmora::club
