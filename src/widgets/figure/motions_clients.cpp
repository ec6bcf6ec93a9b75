/*
 * Builds the tracks for sitting, the urinal, harassing, fighting, slapping and being hurt. Each
 * function sets up a few base poses, derives variations from them and strings these together as
 * keys at rising frame numbers. Changing a base pose therefore changes every key derived from it.
 * The guard pose serves the fight, while the two floor poses serve the knock-out that hurt() adds
 * to the end of its track.
 */
#include "widgets/figure/motions.h"

namespace velmora::widgets::rig {
namespace {

using enum Hand;
using enum Expression;

// Designated initialisers must follow the order in which Pose declares its fields, and a field
// left out keeps its default.
constexpr Pose guard{.hips = {0, 4},
                     .tilt = 3,
                     .lean = 8,
                     .nod = 4,
                     .leftArm = arm(15, 135, Fist),
                     .rightArm = arm(50, 150, Fist),
                     .leftLeg = foot(-9),
                     .rightLeg = foot(9),
                     .face = Angry,
                     .diagonal = 0.5};

/// Sat on the floor, propped up on one arm.
constexpr Pose floored{.hips = {-14, 45},
                       .tilt = -30,
                       .lean = -22,
                       .nod = -12,
                       .leftArm = reach(-42, -2, Open),
                       .rightArm = arm(20, 50),
                       .leftLeg = leg(98, 84, -5),
                       .rightLeg = leg(125, 55, 20),
                       .face = Dazed};
// The hips are at the same height, 45, as in the floored pose, so that going from one to the other
// turns the body without lifting it.
constexpr Pose flatOut{.hips = {-8, 45},
                       .tilt = -84,
                       .lean = -88,
                       .nod = -80,
                       .leftArm = arm(-65, -95, Open),
                       .rightArm = arm(110, 80, Open),
                       .leftLeg = leg(90, 88, 0),
                       .rightLeg = leg(118, 62, 10),
                       .face = Dazed};

// Adds its keys from frame 61 to 230, so the caller's own keys must end by frame 60 and its track
// must be 230 frames long.
void addKnockOut(Track& track, const Pose& struck) {
    const Pose reeling{
        .hips = {3, 3}, .lean = 10, .nod = 18, .leftArm = arm(5, 5), .rightArm = arm(12, 12), .face = Dazed};
    const Pose toppling{.hips = {-12, 14},
                        .tilt = -40,
                        .lean = -48,
                        .nod = -30,
                        .leftArm = arm(110, 140, Open),
                        .rightArm = arm(130, 160, Open),
                        .leftLeg = leg(35, 30),
                        .rightLeg = leg(75, 50),
                        .face = Shocked};
    // The left leg is passed on unchanged, so the twitch is mainly in the right one.
    const Pose twitching = flatOut.eased({0, -0.8}, 1, 5).legs(flatOut.leftLeg, leg(126, 70, -10));
    // The fall hits the floor at 90 with the legs still in the air, bounces half up at 93 and
    // settles at 98. The bounce borrows flatOut's left arm instead of the propping arm of the
    // floored pose, since nobody is holding themselves up yet. The rest, up to 230, is lying still
    // but for the twitches.
    track.to(61, struck)
        .to(68, reeling)
        .to(75, reeling.eased({-7, 0}, -20, -34))
        .to(81, reeling)
        .to(87, toppling, Ease::In)
        .to(90, flatOut.legs(leg(130, 125), leg(150, 135)), Ease::In)
        .to(93, floored.eased({4, -3}, -45, -45).legs(leg(140, 130), leg(155, 120)).left(flatOut.leftArm),
            Ease::Out)
        .to(98, flatOut, Ease::In)
        .rock(230, twitching, 5);
}

}  // namespace

Track sit(Build /*build*/, Facing facing) {
    // The right hand rests on the table, which is drawn at a different height in each view. This
    // is the only thing here that depends on the facing.
    const double table = facing == Facing::Front ? -42 : -54;
    const Pose seated{.hips = {-3, 22},
                      .tilt = -8,
                      .lean = 2,
                      .leftArm = arm(2, 72),
                      .rightArm = reach(26, table, Relaxed),
                      .leftLeg = foot(19),
                      .rightLeg = foot(18),
                      .diagonal = 0.7};
    // The right foot is the same as in the seated pose, so only the left one taps.
    const Pose tapping = seated.eased({0, 0.5}, 3, 7).legs(foot(19, 0, -18), foot(18));
    // Each wave differs only in the angles of the right arm and the turn of the banknotes; the
    // body and the joyful face stay the same.
    const auto waving = [&](double upper, double lower, double turn) {
        return seated.eased({}, -5, -6)
            .right(arm(upper, lower, Fist).holding(Prop::Banknotes, turn))
            .looking(Joy);
    };
    // This arm holds no prop, so the banknotes are gone from the hand once they are tossed.
    const Pose tossed = seated.eased({1, 0}, 12, 2).right(arm(105, 110, Open)).looking(Joy);
    // At 20 frames a second the loop lasts seven seconds: tapping up to 49, waving the money up to
    // 92, the throw at 96, a raised left fist at 106, then back to the seat. The last key, 141, is
    // one past the length and so falls where frame 1 comes round again.
    return Track(140, seated)
        .rock(49, tapping, 4)
        .to(55, seated.right(arm(-5, 60, Fist).holding(Prop::Banknotes, 40)))
        .to(63, waving(135, 175, -15))
        .rock(87, waving(120, 140, 25), 3)
        .to(92, waving(140, -150, -45))
        .to(96, tossed, Ease::In)
        .to(106, seated.eased({}, -8, -8).left(arm(-130, -175, Fist)).looking(Joy))
        .to(117, seated)
        .rock(141, tapping, 2);
}

Track urinal(Build /*build*/, Facing /*facing*/) {
    const Pose busy{.hips = {1, 1},
                    .lean = -2,
                    .nod = 16,
                    .leftArm = arm(-8, 55),
                    .rightArm = reach(27, -98, Open),
                    .leftLeg = foot(-5),
                    .rightLeg = foot(5),
                    .face = Blink};
    // Derived from the busy pose, so it keeps the shut eyes and the hand against the wall.
    const Pose relieved = busy.eased({2, 0}, -5, -34);
    return Track(120, busy)
        .to(20, busy.eased({0.5, 0.5}))
        .to(40, relieved)
        .rock(90, relieved.eased({-1, 1}, 2, 6), 2)
        .to(100, busy)
        .rock(116, busy.eased({0, 2.5}), 3);
}

Track harass(Build /*build*/, Facing /*facing*/) {
    const Pose pleading{.hips = {-1, 4},
                        .tilt = 8,
                        .lean = 20,
                        .nod = -6,
                        .leftArm = arm(45, 100, Open),
                        .rightArm = arm(75, 110, Open),
                        .leftLeg = foot(-8),
                        .rightLeg = foot(6),
                        .face = Joy};
    const Pose teetering{.hips = {5, 1},
                         .tilt = 20,
                         .lean = 36,
                         .nod = 4,
                         .leftArm = arm(-70, -110, Open),
                         .rightArm = arm(95, 90, Open),
                         .leftLeg = leg(-40, -85),
                         .rightLeg = foot(6),
                         .face = Blink};
    // Only the arms are replaced, so the left leg stays lifted as in the teetering pose.
    const Pose flailing = teetering.eased({2, 1}, 10, 10).arms(arm(-140, -170, Open), arm(150, 170, Open));
    const Pose preening{.hips = {3, 1},
                        .tilt = -6,
                        .lean = -10,
                        .nod = -10,
                        .leftArm = leftOnHip,
                        .rightArm = arm(120, -120, Open),
                        .leftLeg = foot(-8),
                        .rightLeg = foot(6),
                        .face = Wink};
    // The teetering pose is reached with the eyes shut at 26, then returns at 43 with a shocked
    // face, after the flailing at 33. The face is changed with looking(), so one pose serves both
    // moments.
    return Track(70, pleading)
        .rock(17, pleading.eased({2, -2}, -6, 10).arms(arm(60, 130, Open), arm(60, 90, Open)), 2)
        .to(26, teetering)
        .to(33, flailing.looking(Shocked))
        .rock(43, teetering.looking(Shocked), 2)
        .to(52, preening)
        .to(62, preening.eased({-1, 1}, 2, 6));
}

Track fight(Build /*build*/, Facing facing) {
    // The jab, the swing and the kick share this angle, so changing it moves all three.
    const double aim = facing == Facing::Front ? 82 : 108;
    const Pose bobbing = guard.eased({2, 3}, 3, 3).arms(arm(25, 125, Fist), arm(40, 160, Fist));
    const Pose jab = guard.eased({9, 1}, 14).right(arm(aim, aim, Fist));
    const Pose ducked = guard.eased({-5, 13}, 24, 20).arms(arm(70, 175, Fist), arm(90, -170, Fist));
    const Pose woundUp = guard.eased({-6, 0}, -24, -8).left(arm(-100, -170, Fist));
    const Pose swung = guard.eased({12, 3}, 26, 6).arms(arm(aim, aim, Fist), arm(-30, 40, Fist));
    const Pose chambered = guard.eased({-6, -3}, -16).legs(foot(-9), leg(95, -10));
    // Not const, because the tilt and the right leg are overwritten below after the arms have been
    // set.
    Pose kick = chambered.eased({4, 0}, -20).arms(arm(-70, -40, Fist), arm(30, 110, Fist));
    kick.tilt = -25;
    kick.rightLeg = leg(aim, aim, -10);
    // This key must stay between the two chambered ones at 92 and 102. From the front the kick
    // takes 5 frames to land and 5 to draw back; from behind it takes 4 and 6.
    const int kickLands = facing == Facing::Front ? 97 : 96;
    // The track starts and ends on guard, and returns to it between the attacks, so the loop
    // closes without a jump. Blows use Ease::In over 3 to 5 frames, while the wind-up before the
    // swing takes 8.
    return Track(110, guard)
        .rock(25, bobbing, 3)
        .to(28, guard.eased({-3, 0}, -5))
        .to(31, jab, Ease::In)
        .to(37, guard)
        .to(43, ducked.looking(Shocked), Ease::Out)
        .to(50, guard)
        .to(58, woundUp)
        .to(61, woundUp.eased({-1, 0}, -4))
        .to(65, swung, Ease::In)
        .to(72, swung.eased({1, 2}, 5))
        .to(82, guard)
        .to(92, chambered)
        .to(kickLands, kick, Ease::In)
        .to(102, chambered)
        .to(110, guard);
}

Track slap(Build build, Facing facing) {
    // Taken from standing(), so the slap begins and ends in the usual stance of that build, but
    // with an angry face.
    const Pose rest = standing(build, facing).legs(foot(-7), foot(7)).looking(Angry);
    const Pose raised = rest.eased({-5, 2}, -14, -4).arms(arm(-25, 30, Fist), arm(165, -140, Open, -20));
    const Pose landed = rest.eased({9, 3}, 22, 8).arms(arm(-50, -20, Fist), arm(105, 108, Open));
    // The hand is up by 11 and creeps further back until 16, then lands within 3 frames. The slow
    // wait is what makes the blow look quick.
    return Track(30, rest)
        .to(11, raised)
        .to(16, raised.eased({-1, 0}, -4))
        .to(19, landed, Ease::In)
        .to(23, landed.eased({1, 1}, 6).right(arm(45, 20, Open)), Ease::Out)
        .to(30, rest);
}

Track hurt(Build build, Facing facing) {
    const Pose struck{.hips = {-5, 1},
                      .tilt = -10,
                      .lean = -26,
                      .nod = -42,
                      .leftArm = arm(-70, -110, Open),
                      .rightArm = arm(95, 130, Open),
                      .leftLeg = foot(-7),
                      .rightLeg = leg(40, 15),
                      .face = Shocked};
    const Pose groggy{.hips = {-3, 5},
                      .tilt = 4,
                      .lean = 10,
                      .nod = 16,
                      .leftArm = arm(-100, 140, Open),
                      .rightArm = arm(10, 12),
                      .leftLeg = foot(-7),
                      .rightLeg = foot(4),
                      .face = Dazed};
    // Frames 1 to 60 are complete in themselves: the blow, a groggy sway and standing up again,
    // sad. A figure that is given another motion by then has recovered; one that plays on is
    // struck again at 61 and goes down.
    Track track(230, struck);
    track.to(5, struck.eased({-3, 2}, -6, -8), Ease::Out)
        .to(13, groggy)
        .rock(45, groggy.eased({4, -1}, -17, -28), 2)
        .to(52, groggy.eased({1, -2}, -4).looking(Sad))
        .to(60, standing(build, facing).looking(Sad));
    // The same struck pose opens both parts, so the second blow looks like the first.
    addKnockOut(track, struck);
    return track;
}

}  // namespace velmora::widgets::rig
