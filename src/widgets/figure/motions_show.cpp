/*
 * Builds short looping motions for gestures and moods. Each function makes a first key, hands it
 * to a Track with the cycle length, and adds later keys that are mostly eased copies of the first,
 * so that limbs not mentioned stay as they were. The first key stands at frame 1 and the cycle
 * closes back onto it. Only pose and wave depend on build and facing, through standing; the others
 * give the same track for all figures.
 */
#include "widgets/figure/motions.h"

namespace velmora::widgets::rig {
namespace {

using enum Hand;
using enum Expression;

/// Holds a pose, breathing.
Track held(const Pose& pose) {
    // Frame 31 is 30 frames after the first key, half of the 60-frame cycle, so breathing in and
    // out take equally long. Eased leaves the limbs alone, so planted feet stay still while the
    // hips sink 0.8.
    return Track(60, pose).to(31, pose.eased({0.4, 0.8}, 1.5, 2.5));
}

}  // namespace

Track pose(Build build, Facing facing) {
    const Pose rest = standing(build, facing);
    Pose showing = rest.arms(leftOnHip, arm(35, 120, Open, 35));
    // Starts from rest again and not from the showing above, which keeps the left arm that
    // standing gave this build and replaces just the right one.
    if (build == Build::Woman) showing = rest.eased({-1, 0}, -2, -7).right(arm(135, -115));
    if (build == Build::Bouncer) showing = rest.arms(leftOnHip, arm(88, -178, Fist, -25));
    // The later keys are all made from showing, so their shifts do not add up, and the wink at 62
    // is gone again by 74 because looking changes only its own copy.
    return Track(90, showing)
        .to(28, showing.eased({1, 0.8}, 2, 3))
        .to(50, showing)
        .to(62, showing.eased({-0.5, 0.6}, -1, 6).looking(Wink))
        .to(74, showing.eased({0, 0.4}));
}

Track wave(Build build, Facing facing) {
    const Pose waving = standing(build, facing).arms(leftOnHip, arm(105, 178, Open, -10)).looking(Joy);
    // The wave is mostly forearm: it swings 43 degrees, from 178 to 135, while the upper arm moves
    // 5. Frame 8 is half of the 14-frame cycle.
    return Track(14, waving).to(8, waving.eased({0, 0.4}, 1, 2).right(arm(100, 135, Open, 15)));
}

Track cheer(Build /*build*/, Facing /*facing*/) {
    const Pose crouched{.hips = {0, 7},
                        .lean = 4,
                        .leftArm = arm(-70, -165, Fist),
                        .rightArm = arm(70, 165, Fist),
                        .leftLeg = foot(-4),
                        .rightLeg = foot(4),
                        .face = Joy};
    // Undoes the crouch: hips y 7 - 7 = 0 and lean 4 - 7 = -3. The feet and the joyful face carry
    // over from crouched.
    const Pose up = crouched.eased({0, -7}, -7, -8).arms(arm(-135, -155, Fist), arm(135, 155, Fist));
    // In the jump the feet need a lift of their own, since raising the hips by 8 would leave them
    // on the floor. Lifting them 11 and 12 also bends the knees a little. Ease::Out slows the rise
    // towards the top and Ease::In speeds up the fall.
    return Track(20, up)
        .to(5, up.eased({0, -8}).legs(foot(-7, 11, 30), foot(2, 12, 30)), Ease::Out)
        .to(9, up, Ease::In)
        .to(14, crouched, Ease::Out);
}

Track proud(Build /*build*/, Facing /*facing*/) {
    // Hands anchored to the hips stay there while the breathing in held moves the chest.
    return held({.hips = {1.5, 0.5},
                 .lean = -6,
                 .nod = -8,
                 .leftArm = leftOnHip,
                 .rightArm = rightOnHip,
                 .leftLeg = foot(-5),
                 .rightLeg = foot(6)});
}

Track shocked(Build /*build*/, Facing /*facing*/) {
    const Pose recoiling{.hips = {-3, 3},
                         .tilt = -4,
                         .lean = -12,
                         .nod = -8,
                         .leftArm = arm(-55, -160, Open, -20),
                         .rightArm = arm(55, 155, Open, -20),
                         .leftLeg = foot(-7),
                         .rightLeg = foot(8, 0, -18),
                         .face = Shocked};
    // With two frames each way, this tiny shift reads as trembling.
    return Track(4, recoiling).to(3, recoiling.eased({0.5, 0.2}, 0.5, 1));
}

Track angry(Build /*build*/, Facing /*facing*/) {
    const Pose fuming{.hips = {0, 2},
                      .tilt = 3,
                      .lean = 9,
                      .nod = 4,
                      .leftArm = arm(-35, -5, Fist),
                      .rightArm = arm(70, 165, Fist),
                      .leftLeg = foot(-7),
                      .rightLeg = foot(7),
                      .face = Angry};
    return Track(8, fuming).to(5, fuming.eased({0.5, 0.8}, 2, 2).right(arm(66, 140, Fist)));
}

Track shrug(Build /*build*/, Facing /*facing*/) {
    const Pose asking{.hips = {0, 0.3},
                      .lean = -3,
                      .nod = -12,
                      .leftArm = arm(-32, -125, Open, -35),
                      .rightArm = arm(32, 125, Open, 35),
                      .face = Sad};
    // Made from asking and not from the key at 16, so the small extra lean there is not carried
    // along. Wrist turns are clockwise for both hands, which is why mirrored hands have opposite
    // signs.
    const Pose lowered = asking.eased({0, 1.2}, 2, 6).arms(arm(-20, -100, Open, -15), arm(20, 100, Open, 15));
    return Track(40, asking).to(16, asking.eased({}, -1, -2)).to(29, lowered);
}

Track sad(Build /*build*/, Facing /*facing*/) {
    return held({.hips = {-2, 2},
                 .tilt = -3,
                 .lean = 13,
                 .nod = 22,
                 .leftArm = arm(0, 3),
                 .rightArm = arm(3, 5),
                 .leftLeg = foot(0),
                 .rightLeg = foot(0),
                 .face = Sad});
}

Track point(Build /*build*/, Facing /*facing*/) {
    return held({.hips = {1, 1},
                 .lean = -3,
                 .nod = -6,
                 .leftArm = leftOnHip,
                 .rightArm = arm(100, 112, Pointing),
                 .leftLeg = foot(-6),
                 .rightLeg = foot(7),
                 .face = Joy});
}

Track swoon(Build /*build*/, Facing /*facing*/) {
    const Pose smitten{.hips = {2, 0.5},
                       .tilt = 6,
                       .lean = 9,
                       .nod = -10,
                       .leftArm = arm(8, 125, Open),
                       .rightArm = arm(75, 105, Open),
                       .leftLeg = leg(-12, -80),
                       .rightLeg = foot(-1),
                       .face = Blink};
    // The right foot stays on the floor while the raised left leg, a free limb, sways along with
    // the hips.
    return Track(40, smitten).to(21, smitten.eased({-1, 1}, -5, -5));
}

Track groove(Build /*build*/, Facing /*facing*/) {
    const Pose left{.hips = {-5, 2},
                    .tilt = 12,
                    .lean = 5,
                    .nod = -5,
                    .leftArm = leftOnHip,
                    .rightArm = arm(140, 155, Pointing),
                    .leftLeg = foot(-4),
                    .rightLeg = foot(5),
                    .face = Joy};
    const Pose right{.hips = {5, 2},
                     .tilt = -12,
                     .lean = -6,
                     .nod = 6,
                     .leftArm = arm(-135, -160, Open),
                     .rightArm = rightOnHip,
                     .leftLeg = foot(-4),
                     .rightLeg = foot(5),
                     .face = Wink};
    // Two halves of 20 frames, with left at 1 and right at 21. Both poses have their feet at -4
    // and 5, so the hips can cross from -5 to 5 without a foot sliding. Each bounce dips 3 down
    // and 3 towards the middle.
    return Track(40, left)
        .rock(11, left.eased({3, 3}, 0, 6).right(arm(95, 165, Pointing)))
        .to(21, right)
        .rock(31, right.eased({-3, 3}, 0, -6).left(arm(-95, -170, Open)));
}

}  // namespace velmora::widgets::rig
