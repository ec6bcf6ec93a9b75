/*
 * Puts a dancer through one of two long pole routines, written as key poses at numbered frames.
 * The constants are the keys, and the routine functions add them to one Track in rising frame
 * order, bending a key with eased, swapping its limbs or sliding it along the pole with higher.
 * Frames are absolute, so a key inserted midway also means moving the later ones, any later start
 * passed to climb and the length in poleDance. Y grows downwards, so a negative hip y lifts the
 * body.
 */
#include "widgets/figure/motions.h"

// The pole rises from the origin. A stretch that the club repeats starts and ends on the same key.
namespace velmora::widgets::rig {
namespace {

using enum Hand;
using enum Expression;

// A height becomes a negative y: grip(108) targets {0, -108}. The target belongs to the room and
// not to the body, so the hips and chest can move between keys while the hand stays on its spot.
constexpr Limb grip(double height) {
    return reach(0, -height);
}
constexpr Limb flourish = arm(-115, -140, Open, -20);

// On the floor.
constexpr Pose poised{.hips = {-20, 1},
                      .tilt = 8,
                      .lean = -2,
                      .nod = 4,
                      .leftArm = leftOnHip,
                      .rightArm = grip(108),
                      .leftLeg = foot(-17),
                      .rightLeg = foot(-12)};
constexpr Pose hipOut{.hips = {-26, 3},
                      .tilt = 16,
                      .lean = 8,
                      .nod = -6,
                      .leftArm = arm(-120, 160),
                      .rightArm = grip(108),
                      .leftLeg = foot(-22),
                      .rightLeg = foot(-12),
                      .face = Wink};
// Keeps hipOut's grip of 108 and its feet at -22 and -12, so rocking between the two swings the
// hips 12 across, from -26 to -14, without the gripping hand or a foot sliding.
constexpr Pose hipIn{.hips = {-14, 3},
                     .tilt = -14,
                     .lean = -10,
                     .nod = 8,
                     .leftArm = arm(-140, -170, Open),
                     .rightArm = grip(108),
                     .leftLeg = foot(-22),
                     .rightLeg = foot(-12)};
constexpr Pose leaningOut{.hips = {-22, 3},
                          .tilt = -16,
                          .lean = -26,
                          .nod = -30,
                          .leftArm = flourish,
                          .rightArm = grip(96),
                          .leftLeg = foot(-4),
                          .rightLeg = leg(75, -35),
                          .face = Joy};
// Chest and head are both measured from upright, so nod is not added to lean: -85 against -62 tips
// the head just 23 degrees further back than the chest. Changing lean alone would bend the neck.
constexpr Pose arched{.hips = {-13, 5},
                      .tilt = -30,
                      .lean = -62,
                      .nod = -85,
                      .leftArm = arm(-85, -70, Open),
                      .rightArm = grip(84),
                      .leftLeg = foot(-6),
                      .rightLeg = leg(105, -5),
                      .face = Blink};
constexpr Pose dipped{.hips = {-23, 27},
                      .tilt = 10,
                      .lean = -4,
                      .nod = -8,
                      .leftArm = arm(-60, -100, Open),
                      .rightArm = grip(88),
                      .leftLeg = foot(-17),
                      .rightLeg = foot(-12),
                      .face = Wink};
constexpr Pose highKick{.hips = {-19, 1},
                        .tilt = -26,
                        .lean = -16,
                        .nod = -6,
                        .leftArm = flourish,
                        .rightArm = grip(108),
                        .leftLeg = foot(-15),
                        .rightLeg = leg(148, 152),
                        .face = Joy};
// Takes the grip, the face and the standing foot at -15 from highKick, so the kick between the two
// moves little but the free limbs: the thigh goes from 95 to 148 and the shin from -5 to 152.
constexpr Pose kneeUp = highKick.eased({0, 1}, 10).legs(foot(-15), leg(95, -5)).left(arm(-70, -85, Open));
constexpr Pose arabesque{.hips = {-27, 1},
                         .tilt = 42,
                         .lean = 28,
                         .nod = 0,
                         .leftArm = arm(-105, -115, Open),
                         .rightArm = grip(104),
                         .leftLeg = leg(-98, -112),
                         .rightLeg = foot(-29)};
// The legs are free limbs here, not feet on the floor, so they hang from the hips and lie at the
// right height only while hips y is 52. A variation should leave the hips alone, as eased({}, -8,
// -12) does.
constexpr Pose splits{.hips = {-14, 52},
                      .lean = -4,
                      .nod = -8,
                      .leftArm = flourish,
                      .rightArm = grip(66),
                      .leftLeg = leg(-86, -90, 50),
                      .rightLeg = leg(86, 90, 50),
                      .face = Joy};

// In the air.
constexpr Pose fireman{.hips = {-17, -14},
                       .tilt = -14,
                       .lean = -12,
                       .nod = -14,
                       .leftArm = grip(96),
                       .rightArm = grip(132),
                       .leftLeg = leg(58, -35),
                       .rightLeg = leg(80, -15),
                       .face = Joy};
constexpr Pose stag{.hips = {-21, -16},
                    .tilt = 12,
                    .lean = 2,
                    .nod = -10,
                    .leftArm = flourish,
                    .rightArm = grip(134),
                    .leftLeg = leg(-55, -125),
                    .rightLeg = leg(75, -40),
                    .face = Joy};
constexpr Pose tucked{.hips = {-14, -22},
                      .tilt = -6,
                      .lean = 6,
                      .nod = -14,
                      .leftArm = grip(122),
                      .rightArm = grip(134),
                      .leftLeg = leg(75, -20),
                      .rightLeg = leg(95, -10)};
// Has the same two grips as tucked, 122 and 134, with the hips 16 higher. Going from tucked to
// this key therefore reads as a pull on still hands.
constexpr Pose stretched{.hips = {-10, -38},
                         .lean = 0,
                         .nod = -12,
                         .leftArm = grip(122),
                         .rightArm = grip(134),
                         .leftLeg = leg(22, 2),
                         .rightLeg = leg(30, -12)};
constexpr Pose perched{.hips = {-7, -32},
                       .tilt = -22,
                       .lean = -24,
                       .nod = -12,
                       .leftArm = flourish,
                       .rightArm = grip(140),
                       .leftLeg = leg(80, 76),
                       .rightLeg = leg(105, 15),
                       .face = Wink};
constexpr Pose laidBack{.hips = {-4, -32},
                        .tilt = -75,
                        .lean = -108,
                        .nod = -130,
                        .leftArm = arm(-50, -40, Open),
                        .rightArm = arm(-120, -100, Open),
                        .leftLeg = leg(105, 100),
                        .rightLeg = leg(125, 60),
                        .face = Blink};
// The supporting hand is at 50, below the other grips, because the body hangs head down. The elbow
// is flipped from the side that reach gives it.
constexpr Pose inverted{.hips = {-5, -40},
                        .tilt = -172,
                        .lean = -165,
                        .nod = -160,
                        .leftArm = grip(50).bentOtherWay(),
                        .rightArm = arm(-70, -60, Open),
                        .leftLeg = leg(178, -176),
                        .rightLeg = leg(-130, 130),
                        .face = Joy};
constexpr Pose straddle = inverted.legs(leg(112, 108), leg(-108, -104));
// Shares trunk, hands and face with straddle, so moving between them only opens and closes the
// legs. Across the top, the thighs are 360 - 112 - 108 = 140 degrees apart there and 360 - 160 -
// 158 = 42 here.
constexpr Pose scissors = inverted.legs(leg(160, 158), leg(-158, -156));
constexpr Pose flag{.hips = {-52, -34},
                    .tilt = 84,
                    .lean = 88,
                    .nod = 70,
                    .leftArm = grip(126),
                    .rightArm = grip(66),
                    .leftLeg = leg(-112, -114),
                    .rightLeg = leg(-72, -70),
                    .face = Joy};

/// A pose in the air, further up the pole.
constexpr Pose higher(Pose pose, double by) {
    // Hips and hand targets must shift by the same amount, or the arms would stretch or fold. A
    // free arm ignores its target, so shifting that does nothing. Leg targets are left alone, so
    // the pose needs legs made with leg: one made with foot would stay on the floor. A negative
    // distance slides the pose down.
    pose.hips.y -= by;
    pose.leftArm.target.y -= by;
    pose.rightArm.target.y -= by;
    return pose;
}

/// Hand over hand from the floor to a seat on the pole, in 50 frames.
void climb(Track& track, double start) {
    // The 16 is the hip rise from tucked to stretched, which makes hands and body take turns. Hip
    // y goes -6, -22, -22, -38: the body rises on grips at 106 and 118, the hands move up to 122
    // and 134 while the hips wait, then the body rises again.
    track.to(start + 9, higher(tucked, -16))
        .to(start + 19, higher(stretched, -16))
        .to(start + 29, tucked)
        .to(start + 39, stretched)
        .to(start + 50, perched);
}

// A slide during a spin comes from two heights of one pose: stag grips at 148 at frame 490 and at
// 124 at frame 535, a drop of 24. Fireman has the same height at 21 and 51, so that spin stays
// level.
void addFrontRoutines(Track& track) {
    // Spins and hip sways.
    track.to(10, hipOut)
        .to(21, higher(fireman, -6))
        .spinTo(51, higher(fireman, -6), 1)
        .to(60, poised)
        .to(72, leaningOut)
        .to(84, arched)
        .to(95, leaningOut)
        .to(106, hipIn)
        .rock(121, hipOut)
        .to(130, poised);
    // The chorus line.
    track.to(141, kneeUp)
        .rock(156, highKick)
        .to(157, kneeUp)
        .to(165, dipped)
        .to(173, stag)
        .spinTo(193, higher(stag, -8), 1)
        .to(201, kneeUp)
        .to(210, poised);
    // Up the pole, upside down and into the splits.
    climb(track, 215);
    // The legs trade shapes: in perched the left is straight and the right knee bent, and here the
    // left is bent at 105 and 20 and the right straight at 85 and 82.
    track.rock(295, perched.eased({}, -10, -12).legs(leg(105, 20), leg(85, 82)), 2)
        .to(315, laidBack)
        .rock(345, laidBack.eased({}, -12, -10))
        .to(362, inverted)
        .spinTo(410, inverted, 2)
        .to(422, straddle)
        .rock(452, scissors, 2)
        .to(466, laidBack)
        .to(480, perched)
        .to(490, higher(stag, 14))
        .spinTo(535, higher(stag, -10), 2)
        .to(548, splits)
        .to(560, splits.eased({}, -8, -12).looking(Wink))
        .to(571, dipped)
        .rock(586, dipped.eased({4, -13}, -10, 10).looking(Smile))
        .to(595, leaningOut)
        .to(603, hipOut)
        .rock(613, hipIn)
        .to(625, poised);
}

void addBackRoutines(Track& track) {
    // Ballet at the barre.
    track.to(14, leaningOut)
        .to(30, arabesque)
        .to(44, arabesque.eased({0, 1}, 8, 6))
        .to(61, hipIn)
        .rock(76, hipOut)
        .to(77, hipIn)
        .rock(91, dipped)
        .to(99, fireman)
        .spinTo(123, higher(fireman, -8), 1)
        .to(131, hipIn)
        .to(146, arched)
        .to(160, leaningOut)
        .to(172, stag)
        .spinTo(216, higher(stag, -6), 2)
        .to(230, arabesque)
        .to(246, highKick)
        .to(260, poised);
    // Feats of strength.
    climb(track, 266);
    // The climb from 266 has just ended on perched at 316, so the body keeps its shape for these
    // 40 frames.
    track.spinTo(356, perched, 1)
        .to(370, stretched)
        .to(390, flag)
        .rock(430, flag.legs(leg(-88, -90), leg(-96, -98)), 2)
        .to(446, tucked)
        .to(460, laidBack)
        .to(474, scissors)
        .to(486, straddle)
        .spinTo(530, higher(straddle, -8), 2)
        .to(544, laidBack)
        .to(556, fireman)
        .spinTo(586, higher(fireman, -10), 1)
        .to(599, splits)
        .to(613, poised);
    // Disco.
    track.to(626, hipOut)
        .rock(637, hipIn)
        .to(646, kneeUp)
        .rock(656, highKick)
        .to(666, stag)
        .spinTo(691, stag, 1)
        .to(702, dipped)
        .to(716, arched)
        .to(732, leaningOut)
        .to(746, poised);
}

}  // namespace

Track poleDance(Build /*build*/, Facing facing) {
    // Each length equals the frame of the last key in its routine, 625 or 746, and must change
    // with it. That last key is poised, the same as the starting pose given here, so a repeat has
    // no jump.
    Track track(facing == Facing::Front ? 625 : 746, poised);
    (facing == Facing::Front ? addFrontRoutines : addBackRoutines)(track);
    return track;
}

}  // namespace velmora::widgets::rig
