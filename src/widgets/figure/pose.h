#pragma once

#include "stage/geometry.h"
#include "widgets/figure/motion.h"

namespace velmora::widgets::rig {

using stage::Point;

/// The floor drops by one for every two across.
inline constexpr double floorSlope = 0.5;

enum class Hand { Relaxed, Open, Fist, Pointing };
inline constexpr int handCount = static_cast<int>(Hand::Pointing) + 1;

enum class Prop { None, Bottle, Shaker, Tray, Cloth, Mop, Crate, BinBag, Banknotes, Star };
inline constexpr int propCount = static_cast<int>(Prop::Star) + 1;

/// What decides where a limb ends.
enum class Anchor {
    /// Its own two directions.
    Free,
    /// A point of the room: the floor under a foot, the pole or a counter under a hand.
    Room,
    /// The hip on its side, whatever the build.
    Hip,
};

/// An arm or a leg. Directions are degrees from straight down: 90 points ahead, 180 up, -90 behind.
struct Limb {
    Anchor anchor = Anchor::Free;
    double upper = 0;
    double lower = 0;
    Point target;
    /// Whether an anchored limb's joint sticks out anticlockwise of the straight line, as a knee does.
    bool jointAhead = true;
    /// The turn of the wrist or the shoe, clockwise.
    double flex = 0;
    Hand hand = Hand::Relaxed;
    /// The forearm of the far arm passes in front of the body.
    bool across = false;
    Prop prop = Prop::None;
    double propTurn = 0;
    Point propShift;

    constexpr Limb with(Hand shape, double wrist = 0) const {
        Limb changed = *this;
        changed.hand = shape;
        changed.flex = wrist;
        return changed;
    }
    constexpr Limb inFront() const {
        Limb changed = *this;
        changed.across = true;
        return changed;
    }
    constexpr Limb bentOtherWay() const {
        Limb changed = *this;
        changed.jointAhead = !jointAhead;
        return changed;
    }
    constexpr Limb holding(Prop held, double turn = 0, Point shift = {}) const {
        Limb changed = *this;
        changed.prop = held;
        changed.propTurn = turn;
        changed.propShift = shift;
        return changed;
    }
};

constexpr Limb arm(double upper, double lower, Hand hand = Hand::Relaxed, double wrist = 0) {
    return {.upper = upper, .lower = lower, .flex = wrist, .hand = hand};
}
/// A hand on a point measured from the figure's origin.
constexpr Limb reach(double x, double y, Hand hand = Hand::Fist) {
    return {.anchor = Anchor::Room, .target = {x, y}, .jointAhead = false, .hand = hand};
}
inline constexpr Limb leftOnHip{.anchor = Anchor::Hip, .jointAhead = false, .hand = Hand::Fist};
inline constexpr Limb rightOnHip{.anchor = Anchor::Hip, .hand = Hand::Fist, .across = true};

/// A leg in the air.
constexpr Limb leg(double upper, double lower, double toe = 30) {
    return {.upper = upper, .lower = lower, .flex = toe};
}
/// A foot `ahead` of its place under the hip and `lift` above the floor.
constexpr Limb foot(double ahead, double lift = 0, double toe = 0) {
    return {.anchor = Anchor::Room, .target = {ahead, -lift}, .flex = toe};
}

/// One key drawing. Left and right are the sides of the screen, for a figure that is not mirrored.
struct Pose {
    /// From where they are when standing straight.
    Point hips;
    /// The turns of the hips, the chest and the head, each clockwise from upright.
    double tilt = 0;
    double lean = 0;
    double nod = 0;
    Limb leftArm = arm(-10, 2);
    Limb rightArm = arm(8, 20);
    Limb leftLeg = foot(-2);
    Limb rightLeg = foot(2);
    Expression face = Expression::Smile;
    /// 1 lays the legs' reach along a diagonal of the floor, 0 straight across the screen.
    double diagonal = 0;
    /// Degrees travelled round the pole.
    double orbit = 0;

    /// The same pose with the body moved and bent, for the small changes between keys.
    constexpr Pose eased(Point by, double moreLean = 0, double moreNod = 0) const {
        Pose changed = *this;
        changed.hips = hips + by;
        changed.lean += moreLean;
        changed.nod += moreNod;
        return changed;
    }
    constexpr Pose arms(const Limb& left, const Limb& right) const {
        Pose changed = *this;
        changed.leftArm = left;
        changed.rightArm = right;
        return changed;
    }
    constexpr Pose left(const Limb& limb) const { return arms(limb, rightArm); }
    constexpr Pose right(const Limb& limb) const { return arms(leftArm, limb); }
    constexpr Pose legs(const Limb& left, const Limb& right) const {
        Pose changed = *this;
        changed.leftLeg = left;
        changed.rightLeg = right;
        return changed;
    }
    constexpr Pose looking(Expression expression) const {
        Pose changed = *this;
        changed.face = expression;
        return changed;
    }
};

}  // namespace velmora::widgets::rig
