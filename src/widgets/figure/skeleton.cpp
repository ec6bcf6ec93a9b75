/*
 * Works out where the pictures of a figure go by solving its limbs from a pose. Directions are in
 * degrees from straight down, growing towards positive x, and y grows down the screen. The trunk
 * is placed first; limbs anchored to a target are turned into plain directions from it, and those
 * into joints and matrices. Blending two keys leaves shared anchors unsolved, so that they are
 * solved against the blended trunk when the pose is assembled.
 */
#include "widgets/figure/skeleton.h"

#include <numbers>

namespace velmora::widgets::rig {
namespace {

constexpr double degreesPerRadian = 180 / std::numbers::pi;
/// The near foot stands this much lower on the screen than the origin, and the far one higher.
constexpr double stanceDepth = 1.5;

struct Bones {
    double upper;
    double lower;
};

/// These are the joints that the drawings are made around, in tools/art/people_parts/bodies.py.
struct Proportions {
    double hipHeight;
    double hipSpread;
    double waist;
    Point shoulder;
    double neck;
    Bones arm;
    double palm;
    Bones leg;
    double ankle;
    /// Where a fist rests, from the middle of the hips.
    Point hipRest;
};

// Thigh, shin and ankle nearly add up to the hip height: 27 + 26 + 8 = 61 under 61.3 in the first
// row. With the hips unmoved and level, a leg planted under its joint is therefore straight.
constexpr std::array<Proportions, 3> proportions{{
    {61.3, 5, 12, {8.2, -19.5}, 26, {17, 15}, 3, {27, 26}, 8, {10, -8}},
    {51.7, 8, 9, {19.5, -35}, 43, {21, 19}, 5, {24, 22}, 5.5, {17, -8}},
    {54.2, 5.6, 9, {11.5, -25.5}, 32, {18, 16}, 3.6, {25, 24}, 5, {13, -7}},
}};

// 0 degrees gives (0, length), straight down, and 90 gives (length, 0). `directionOf` is the
// inverse.
Point along(double direction, double length) {
    return Point{std::sin(direction / degreesPerRadian), std::cos(direction / degreesPerRadian)} * length;
}

double directionOf(Point step) {
    return std::atan2(step.x, step.y) * degreesPerRadian;
}

Point mix(Point from, Point to, double share) {
    return from + (to - from) * share;
}

double mixDirections(double from, double to, double share) {
    // The remainder takes the short way round: halfway from 350 to 10 is 360, not 180.
    return from + std::remainder(to - from, 360) * share;
}

/// Gives `limb` the directions that bring its end to `step` from its root, or as near as it reaches.
Limb reaching(Limb limb, Point step, Bones bones) {
    // Keeps the divisions in `corner` finite when the target lies on the root.
    const double distance = std::max(std::hypot(step.x, step.y), 0.01);
    // The law of cosines gives the angle between a bone and the line to the target. For bones of
    // 27 and 26 and a target 40 straight down, the directions become about 40 and -42 with the
    // joint ahead. The clamp straightens the limb when the target is out of reach.
    const auto corner = [&](double beside, double opposite) {
        const double cosine =
            (beside * beside + distance * distance - opposite * opposite) / (2 * beside * distance);
        return std::acos(std::clamp(cosine, -1.0, 1.0)) * degreesPerRadian * (limb.jointAhead ? 1 : -1);
    };
    limb.anchor = Anchor::Free;
    limb.upper = directionOf(step) + corner(bones.upper, bones.lower);
    limb.lower = directionOf(step) - corner(bones.lower, bones.upper);
    return limb;
}

/// A bone's picture hangs down from its joint; foreshortening stretches it along its length.
Matrix spanning(Point from, Point to, double length, double mirror = 1) {
    const Point step = to - from;
    // The turn is negated because `placing` turns the other way from these directions. A bone of
    // 26 that spans 13 is drawn at half its length.
    return Matrix::placing(from, -directionOf(step), mirror, std::hypot(step.x, step.y) / length);
}

/// The trunk of a pose, which the limbs hang from.
class Trunk {
public:
    // The chest takes only its position from the hips: `tilt` is not added to `lean`. Each member
    // is built from those before it, so their order of declaration matters.
    Trunk(const Pose& pose, Build build)
        : size(proportions[static_cast<std::size_t>(build)]),
          hips(Matrix::placing(pose.hips + Point{0, -size.hipHeight}, pose.tilt)),
          chest(Matrix::placing(hips(Point{0, -size.waist}), pose.lean)) {}

    Point shoulder(Side side) const { return chest(onSide(size.shoulder, side)); }
    Point hipJoint(Side side) const { return hips(onSide({size.hipSpread, 0}, side)); }

    Limb freeArm(const Limb& limb, Side side) const {
        if (limb.anchor == Anchor::Free) return limb;
        const Point target = limb.anchor == Anchor::Hip ? hips(onSide(size.hipRest, side)) : limb.target;
        // The palm counts as part of the lower bone, so its middle and not the wrist meets the
        // target, as long as the hand is not flexed.
        return reaching(limb, target - shoulder(side), {size.arm.upper, size.arm.lower + size.palm});
    }

    Limb freeLeg(const Limb& limb, Side side) const {
        if (limb.anchor == Anchor::Free) return limb;
        // Each ankle stands beside and above the target: for a target of zero, the left one of the
        // first build is at (-5, -8).
        const Point ankle = limb.target + onSide({size.hipSpread, -size.ankle}, side);
        Limb freed = reaching(limb, ankle - hipJoint(side), size.leg);
        // The flex of an anchored foot is measured from the floor. `placeLeg` subtracts the shin's
        // direction, so adding it here cancels that and keeps the foot's angle however the shin
        // moves.
        freed.flex += freed.lower;
        return freed;
    }

    const Proportions& size;
    const Matrix hips;
    const Matrix chest;

private:
    static Point onSide(Point point, Side side) { return {side == Left ? -point.x : point.x, point.y}; }
};

bool anchoredAlike(const Limb& from, const Limb& to) {
    return from.anchor == to.anchor && from.jointAhead == to.jointAhead;
}

Limb mixLimbs(const Limb& from, const Limb& to, double share) {
    // What cannot be blended, such as the anchor and the side of the joint, switches halfway.
    Limb limb = share < 0.5 ? from : to;
    limb.upper = mixDirections(from.upper, to.upper, share);
    limb.lower = mixDirections(from.lower, to.lower, share);
    limb.target = mix(from.target, to.target, share);
    limb.flex = std::lerp(from.flex, to.flex, share);
    // A thing changes hands only on a key.
    limb.prop = from.prop;
    const double propShare = from.prop == to.prop ? share : 0;
    limb.propTurn = std::lerp(from.propTurn, to.propTurn, propShare);
    limb.propShift = mix(from.propShift, to.propShift, propShare);
    return limb;
}

PlacedLimb placeArm(const Trunk& trunk, const Limb& posed, Side side) {
    const Limb limb = trunk.freeArm(posed, side);
    const Point shoulder = trunk.shoulder(side);
    const Point elbow = shoulder + along(limb.upper, trunk.size.arm.upper);
    const Point wrist = elbow + along(limb.lower, trunk.size.arm.lower);
    // Thumbs point to the body.
    const Matrix hand = Matrix::placing(wrist, limb.flex - limb.lower, side == Left ? 1 : -1);
    return {Matrix::placing(shoulder, -limb.upper), Matrix::placing(elbow, -limb.lower), hand,
            hand(Point{0, trunk.size.palm})};
}

PlacedLimb placeLeg(const Trunk& trunk, const Limb& posed, Side side, double diagonal, Facing facing) {
    const Limb limb = trunk.freeLeg(posed, side);
    const double towardsViewer = facing == Facing::Front ? 1 : -1;
    const Point hip = trunk.hipJoint(side);
    const double restX = side == Left ? -trunk.size.hipSpread : trunk.size.hipSpread;
    const Point flatKnee = hip + along(limb.upper, trunk.size.leg.upper);
    const Point flatAnkle = flatKnee + along(limb.lower, trunk.size.leg.lower);
    const double sideDepth = side == Left ? stanceDepth : -stanceDepth;
    // A foot ahead of its rest also moves down the slope of the floor, or up it when the figure
    // faces away.
    const Point drop{0, ((flatAnkle.x - restX) * floorSlope * diagonal + sideDepth) * towardsViewer};
    // A knee that went by its own reach would make a walk away from the viewer look like a climb.
    const Point knee = flatKnee + drop * 0.5;
    const Point ankle = flatAnkle + drop;
    return {spanning(hip, knee, trunk.size.leg.upper), spanning(knee, ankle, trunk.size.leg.lower),
            Matrix::placing(ankle, limb.flex - limb.lower, limb.jointAhead ? 1 : -1), ankle};
}

/// Swinging from one key to the next, a leg may dip under the floor; the body rides up on it instead.
Pose keptAboveFloor(Pose pose, Build build) {
    constexpr double lowestAnkle = -3;
    const Trunk trunk(pose, build);
    const auto depth = [&](const Limb& limb, Side side) {
        // An anchored leg is solved again from the raised hips, so only a free one can push them
        // up. A free ankle at -1 is 2 too low and lifts the body by 2.
        if (limb.anchor != Anchor::Free) return 0.0;
        const Point reach = along(limb.upper, trunk.size.leg.upper) + along(limb.lower, trunk.size.leg.lower);
        return (trunk.hipJoint(side) + reach).y - lowestAnkle;
    };
    pose.hips.y -= std::max({0.0, depth(pose.leftLeg, Left), depth(pose.rightLeg, Right)});
    return pose;
}

}  // namespace

Pose between(const Pose& from, const Pose& to, double share, Build build) {
    const Trunk start(from, build);
    const Trunk end(to, build);
    // Limbs that are not anchored alike are first solved, each against the trunk of its own key,
    // and then blended as directions.
    const auto mixed = [&](Limb Pose::*limb, Side side, auto free) {
        if (anchoredAlike(from.*limb, to.*limb)) return mixLimbs(from.*limb, to.*limb, share);
        return mixLimbs((start.*free)(from.*limb, side), (end.*free)(to.*limb, side), share);
    };
    // `orbit` is not blended here; `Track::at` sets it afterwards.
    const Pose pose{.hips = mix(from.hips, to.hips, share),
                    .tilt = std::lerp(from.tilt, to.tilt, share),
                    .lean = std::lerp(from.lean, to.lean, share),
                    .nod = std::lerp(from.nod, to.nod, share),
                    .leftArm = mixed(&Pose::leftArm, Left, &Trunk::freeArm),
                    .rightArm = mixed(&Pose::rightArm, Right, &Trunk::freeArm),
                    .leftLeg = mixed(&Pose::leftLeg, Left, &Trunk::freeLeg),
                    .rightLeg = mixed(&Pose::rightLeg, Right, &Trunk::freeLeg),
                    .face = share < 0.5 ? from.face : to.face,
                    .diagonal = std::lerp(from.diagonal, to.diagonal, share)};
    return keptAboveFloor(pose, build);
}

Skeleton assemble(const Pose& pose, Build build, Facing facing) {
    const Trunk trunk(pose, build);
    return {.hips = trunk.hips,
            .chest = trunk.chest,
            .head = Matrix::placing(trunk.chest(Point{0, -trunk.size.neck}), pose.nod),
            .arms = {placeArm(trunk, pose.leftArm, Left), placeArm(trunk, pose.rightArm, Right)},
            .legs = {placeLeg(trunk, pose.leftLeg, Left, pose.diagonal, facing),
                     placeLeg(trunk, pose.rightLeg, Right, pose.diagonal, facing)}};
}

}  // namespace velmora::widgets::rig
