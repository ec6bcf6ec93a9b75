/*
 * Holds the small steps from which a character's actions are built, and the figure that shows
 * them. start, work, goTo, aimAt and waitFor move nobody themselves: they write timers, zones and
 * targets into the character's state, and work and goTo tell the action whether it may go on.
 * frameScript makes a new AnimationHolder for the present frame and drops it for another, and the
 * holder's show swaps the clip inside it. Both classes answer lookups by name from the character's
 * fields before they fall back on Clip.
 */
#include "club/characters/character.h"

#include "club/scene/character_animation.h"
#include "stage/shapes.h"

namespace velmora::club {
namespace {

using stage::Field;
using stage::Lookup;

constexpr double figureHeight = 125;
constexpr int pathFields = 20;

}  // namespace

AnimationHolder::AnimationHolder(GameRoot& root, Character& owner)
    : Clip(lastAnimationNumber), root_(root), owner_(owner) {}

// The old clip is removed before the new one is made. If neither the number nor the standing pose
// yields a clip, clip_ ends up null and nothing is adopted, so users of clip() must test it.
void AnimationHolder::show(int number) {
    gotoAndStop(number);
    if (clip_ != nullptr) {
        clip_->stop();
        remove(*clip_);
    }
    auto made = makeAnimation(root_, owner_, number);
    if (!made)
        made = makeAnimation(root_, owner_, animationNumber(owner_.typee, owner_.back, Pose::Standing));
    // Must be read before made is moved from on the next line.
    clip_ = made.get();
    if (made) adopt("boxx_" + std::to_string(number), std::move(made));
}

Field AnimationHolder::field(std::string_view name) {
    Lookup find(name);
    find("head", owner_.head)("skin", owner_.skin)("clothes", owner_.clothes);
    return find.orElse(Clip::field(name));
}

Character::Character(GameRoot& root, int slot)
    : Clip(presentFrame),
      root_(root),
      slot_(slot),
      shadow_(add<stage::Image>("shadow", root.art.picture("marks/shadow"))),
      arrow_(add<stage::Image>("arrow", root.art.picture("marks/waiting"))) {
    visible = false;
    arrow_.visible = false;
}

void Character::start(Action what, double ticks, int on) {
    action = what;
    actionTimer = ticks;
    actionWhat = on;
}

// With 2 ticks left and passes of 1.5, the calls leave 0.5 and then -1: false, then true. From
// there the timer stands still and the answer stays true until a new time is set. An action
// started with 0 ticks is through on its first call.
bool Character::work(double ticks) {
    if (actionTimer > 0) actionTimer -= ticks;
    return !(actionTimer > 0);
}

// Only files the wish. The answer comes from currentZone, which is None during a walk, so an
// action that returns on false asks again on its next pass.
bool Character::goTo(Zone zone) {
    zoneForceGo = zone;
    return standsIn(zone);
}

void Character::aimAt(shell::SceneId target, stage::Point offset) {
    actionTarget = target;
    actionTargetAdjustX = offset.x;
    actionTargetAdjustY = offset.y;
}

// Drops the wish for a zone as well, so a goTo that is meant to hold has to come after this call.
void Character::waitFor(double ticks) {
    moveTimer = ticks;
    zoneForceGo = Zone::None;
}

void Character::face(Facing facing) {
    back = facing == Facing::AwayRight || facing == Facing::AwayLeft;
    scaleX = facing == Facing::TowardsLeft || facing == Facing::AwayLeft ? -1 : 1;
}

void Character::setLift(double offset) {
    if (anims_ != nullptr) anims_->y = offset;
    shadow_.y = offset;
    arrow_.y = offset - figureHeight;
}

// anims_ is set anew right after the removal, so it does not go on pointing at a holder that is
// gone. The figure is hidden on the present frame too; showing it is left to others.
void Character::frameScript(int frame) {
    stop();
    visible = false;
    if (anims_ != nullptr) remove(*anims_);
    anims_ = frame == presentFrame ? &add<AnimationHolder>("anims", root_, *this) : nullptr;
    bringToFront(arrow_);
    setLift(0);
}

Field Character::field(std::string_view name) {
    if (name == "persoName") return Field::constant(std::string(persoName));
    // For this action the number is a character slot, so the lookup gets that character's name.
    // With 0, or during another action, the plain number is answered further down.
    if (name == "actionWhat" && action == Action::ClaimDancer && actionWhat != 0) {
        return Field::constant(shell::SceneId::character(actionWhat).name());
    }
    // A name without a number counts as 0, and path_21 lies past the end. Both fail the range test
    // and fall through to the lookups below, so the route is read at 1 to 20 only.
    if (const int stop = numberAfter("path_", name).value_or(0); stop >= 1 && stop <= pathFields) {
        return Field::constant(path[stop].name());
    }
    if (const int stop = numberAfter("pathCheck_", name).value_or(0); stop >= 1 && stop <= pathFields) {
        return Field::constant(pathCheck[stop].name());
    }

    Lookup find(name);
    find("typee", typee)("staff", staff)("arriveClub", arriveClub)("resett", resett)("clearGo", clearGo);
    find("lvl", lvl)("head", head)("skin", skin)("clothes", clothes);
    find("energy", energy)("energy_st", energy_st)("bladder", bladder)("thirst", thirst);

    find("action", action)("actionNext", actionNext)("actionTimer", actionTimer)("actionWhat", actionWhat);
    find("actionTarget", actionTarget)("distracted", distracted)("actionCan", actionCan);
    find("actionTargetAdjustX", actionTargetAdjustX)("actionTargetAdjustY", actionTargetAdjustY);
    find("dancing", dancing)("arrassing", arrassing)("fighting", fighting)("slapping", slapping);

    find("fired", fired)("stadeQuitJob", stadeQuitJob)("stadeSuit", stadeSuit);
    find("stadeArrested", stadeArrested)("stadeAskForMoney", stadeAskForMoney);
    find("stadeDanced", stadeDanced)("stadeDanceSideTimer", stadeDanceSideTimer)("shots", shots);
    find("stadeBarTrick", stadeBarTrick)("stadeDeliverBeer", stadeDeliverBeer);
    find("stadeTrash", stadeTrash)("stadeBusboyTasks", stadeBusboyTasks);
    find("stadeEnterClub", stadeEnterClub)("stadeBeer", stadeBeer)("throwCashTimer", throwCashTimer);
    find("stadeSit", stadeSit)("stadePlace", stadePlace);
    find("willArass", willArass)("willFight", willFight)("stadeHurt", stadeHurt);

    find.family("zoneOn_", zoneOn);
    find("zoneIn", zoneIn)("zoneGo", zoneGo)("zoneForceGo", zoneForceGo)("currentZone", currentZone);
    find("moveTimer", moveTimer)("waitingMin", waitingMin)("waitingMax", waitingMax);
    find("pathNb", pathNb)("moveTarget", moveTarget)("moveAdjustTimer", moveAdjustTimer);
    find("moveAdjustX", moveAdjustX)("moveAdjustY", moveAdjustY);
    // On only inside a pass that walks a route, while the aim point is drawn: from outside, always off.
    find.constant("moveAdjustOn", 1);
    find("speedX", speedX)("speedY", speedY)("speedWalk", speedWalk)("moving", moving);
    find("high", high)("back", back)("lastDepth", lastDepth)("animFrame", animFrame);
    return find.orElse(Clip::field(name));
}

}  // namespace velmora::club
