/*
 * Supplies the resting stance and the motions of people at work: walking, carrying, serving,
 * cleaning and mixing records. Standing gives the pose that several of these motions start from
 * and return to, and the pose and wave gestures use it too. Walks and carries pass two upper-body
 * keys to gait, while serve splices addTrick into its own track, so the frame numbers of those two
 * must fit together. Objects in use are props on a limb, and a key whose limb has no prop shows
 * the hand empty.
 */
#include "widgets/figure/motions.h"
#include "widgets/figure/skeleton.h"

namespace velmora::widgets::rig {
namespace {

using enum Hand;
using enum Expression;

constexpr int walkFrames = 17;

/// A walk whose upper body is `landing` as the left foot comes down and `passing` half a cycle later.
Track gait(const Pose& landing, const Pose& passing) {
    // Dividing by 2.0 keeps the half frame: 1 + 8.5 = 9.5, which leaves 8.5 frames on either side.
    // Whole-number division would give 9 and a limp. The callers leave hips and legs at their
    // defaults and set only the hip tilt and what is above it.
    return Track(walkFrames, landing).to(1 + walkFrames / 2.0, passing).walking(walkFrames);
}

/// From the trick's first frame: the shaker is rattled, then a bottle flies from hand to hand, twice.
void addTrick(Track& track, const Pose& ready) {
    const Limb shaking = arm(70, 175, Fist).holding(Prop::Shaker, -30);
    const Pose rattle = ready.eased({}, -4, -6).arms(leftOnHip, shaking).looking(Joy);
    const Pose rattled = rattle.eased({2, 2}, 5, 8).right(arm(55, 120, Fist).holding(Prop::Shaker, 25));
    // Follows straight on from serve, whose last key before the trick is at 40.
    track.to(41, ready).to(46, rattle).rock(66, rattled, 4);

    const Limb catching = arm(-35, -115, Open);
    // The bottle belongs to the right arm throughout, even in the air or at the left hand, and the
    // shift carries it away from the right hand. A bottle on both arms would show twice.
    const auto bottle = [](Limb limb, double turn, Point shift = {}) {
        return limb.holding(Prop::Bottle, turn, shift);
    };
    const Pose crouched = ready.eased({0, 4}, 3).arms(catching, bottle(arm(20, 70, Fist), 0));
    const Pose watching = ready.eased({0, -0.5}, -6, -20).looking(Joy);
    // The shift draws the flight: nothing at 70, {-24, -52} high between the hands at 78, {-60,
    // -2} at the closed left hand at 86, and back by way of {-26, -62} to nothing at 103. Turns
    // are running totals, so the end at 370 is 10 degrees on from 360, where writing 10 would
    // unwind a whole turn. A change to either arm's angles moves its hand, so the shifts must be
    // matched again.
    track.to(70, crouched)
        .to(78, watching.arms(catching, bottle(arm(60, 150, Open), -360, {-24, -52})), Ease::Out)
        .to(86, crouched.arms(arm(-25, -90, Fist), bottle(arm(20, 70, Open), -720, {-60, -2})), Ease::In)
        .to(94, watching.arms(arm(-70, -160, Open), bottle(arm(60, 150, Open), -180, {-26, -62})), Ease::Out)
        .to(103, crouched.right(bottle(arm(25, 85, Fist), 360)), Ease::In)
        .to(104, crouched.right(bottle(arm(25, 85, Fist), 360)))
        .to(110, ready.eased({-2, 0}, -5, -8)
                     .arms(arm(-125, -150, Open), bottle(arm(125, 160, Fist), 370))
                     .looking(Wink));
}

}  // namespace

Pose standing(Build build, Facing facing) {
    if (build == Build::Woman) {
        return {.hips = {-2, 0.8},
                .tilt = 7,
                .lean = -3,
                .nod = 3,
                .leftArm = leftOnHip,
                .rightArm = arm(12, 20, Relaxed, -15),
                .leftLeg = foot(1),
                .rightLeg = foot(4)};
    }
    if (build == Build::Man) return {.hips = {0, 0.3}, .lean = 1, .leftArm = arm(-14, 4)};
    const Pose planted{.hips = {0, 0.4}, .lean = -2, .leftLeg = foot(-4), .rightLeg = foot(4)};
    // Facing matters only for the build that gets this far, as the other two have returned. Seen
    // from the front its forearms cross, at 96 and -88, and inFront brings the right one over the
    // body.
    if (facing == Facing::Back) return planted.arms(arm(-20, 4, Fist), arm(18, 8, Fist));
    return planted.arms(arm(-6, 96, Relaxed, -25), arm(6, -88, Relaxed, 20).inFront());
}

Track stand(Build build, Facing facing) {
    const Pose rest = standing(build, facing);
    // Each key is eased from rest, so the shifts do not add up. The hips go 0.5, 1, 0.5 to the
    // side once per cycle but sink 0.7 twice, at 22 and 62.
    return Track(80, rest)
        .to(22, rest.eased({0.5, 0.7}, 1.5, -2))
        .to(42, rest.eased({1, 0}, -0.5, -3))
        .to(62, rest.eased({0.5, 0.7}, 1.5, 1));
}

Track walk(Build build, Facing /*facing*/) {
    if (build == Build::Woman) {
        return gait(
            {.tilt = 6,
             .lean = -1,
             .nod = 1,
             .leftArm = arm(-30, -20, Relaxed, 25),
             .rightArm = arm(16, 42, Relaxed, -20)},
            {.tilt = -6, .lean = 3, .nod = -2, .leftArm = arm(0, 22, Relaxed, 20), .rightArm = arm(-20, -8)});
    }
    if (build == Build::Man) {
        return gait({.tilt = 2, .lean = 3, .leftArm = arm(-32, -14), .rightArm = arm(20, 48)},
                    {.tilt = -2, .lean = 5, .nod = 2, .leftArm = arm(8, 34), .rightArm = arm(-12, 2)});
    }
    const Pose heavy{.lean = 1, .leftArm = arm(-34, -8, Fist), .rightArm = arm(26, 60, Fist)};
    const Pose other = heavy.eased({}, 6, 2).arms(arm(6, 48, Fist), arm(-8, 10, Fist));
    // The cycle opens halfway between the two keys, so the landing comes at frame 5 and not 1. The
    // other key is half of 15 frames later, 5 + 7.5 = 12.5; a new length must move it too.
    return Track(15, between(heavy, other, 0.5, build)).to(5, heavy, Ease::Out).to(12.5, other).walking(5);
}

Track carryCrate(Build /*build*/, Facing facing) {
    const Point shift = facing == Facing::Front ? Point{12, 0} : Point{14, -8};
    const Pose laden{.lean = -7,
                     .nod = -3,
                     .leftArm = arm(14, 62, Fist).holding(Prop::Crate, -5, shift),
                     .rightArm = arm(25, 70, Fist)};
    // The same shift in both keys keeps the crate in place against the left hand that holds it, so
    // that it only rocks from -5 to -1 degrees.
    return gait(laden, laden.eased({}, 2, 3).left(arm(12, 56, Fist).holding(Prop::Crate, -1, shift)));
}

Track carryTrash(Build /*build*/, Facing /*facing*/) {
    const Pose dragging{.lean = 9,
                        .nod = -6,
                        .leftArm = arm(-38, -42, Fist).holding(Prop::BinBag, 14),
                        .rightArm = arm(50, 80),
                        .face = Sad};
    return gait(dragging,
                dragging.eased({}, 2, 3).arms(arm(-30, -30, Fist).holding(Prop::BinBag, -4), arm(30, 55)));
}

Track serve(Build build, Facing facing) {
    const bool front = facing == Facing::Front;
    const Pose ready = standing(build, facing);
    const Pose stooped{.hips = {-5, 12},
                       .tilt = 18,
                       .lean = 38,
                       .nod = 25,
                       .leftArm = leftOnHip,
                       .rightArm = arm(10, 20, Fist).holding(Prop::Bottle, 20)};
    const Pose showing = ready.right(arm(40, 135, Fist).holding(Prop::Bottle, -8));
    // A point in the room, so the hand stays on the counter while the body leans. The counter is
    // 15 higher for a figure seen from the back.
    const Limb onCounter = reach(33, front ? -57 : -72);
    const Pose leaning = ready.eased({5, 1}, 18, 2).looking(Joy);
    const Pose done = ready.right(arm(35, 130, Open)).looking(Wink);

    Track track(128, ready);
    // At 33 the hand sets the bottle down and at 35 it is open and empty: onCounter itself never
    // had a prop, since holding returns a copy. The target is the same, so the hand does not move
    // as it lets go.
    track.to(9, stooped)
        .to(17, showing)
        .to(21, showing.left(arm(35, 115, Fist)))
        .to(24, showing.eased({0, -0.5}, -3, -6).left(arm(-20, 160, Open)).looking(Joy), Ease::Out)
        .to(33, leaning.right(onCounter.holding(Prop::Bottle)))
        .to(35, leaning.right(onCounter.with(Open)))
        .to(40, done);
    addTrick(track, ready);
    // The hand-over key three frames earlier, at 120 or 117, must come after the trick's last key
    // at 110. The bottle is given a turn of 360 there because the trick leaves it at 370; a turn
    // of 0 would spin it back all the way.
    const int handOver = front ? 123 : 120;
    track.to(handOver - 3, leaning.right(onCounter.holding(Prop::Bottle, 360)))
        .to(handOver, leaning.right(onCounter.with(Open)))
        .to(128, done);
    return track;
}

Track clearTable(Build /*build*/, Facing /*facing*/) {
    const Limb tray = arm(-30, -125, Open, -35).holding(Prop::Tray);
    // The lean is passed along with the hand's place because the cloth is fixed to a point of the
    // table: the farther x is, the more the body has to bend, from 18 degrees at x 18 to 33 at x
    // 39.
    const auto wiping = [&](double x, double y, double lean) {
        return Pose{.hips = {-1, 3},
                    .tilt = 8,
                    .lean = lean,
                    .nod = 16,
                    .leftArm = tray,
                    .rightArm = reach(x, y, Open).holding(Prop::Cloth).inFront(),
                    .leftLeg = foot(-6)};
    };
    return Track(30, wiping(18, -46, 18))
        .to(8, wiping(38, -44, 32))
        .to(12, wiping(22, -42, 24))
        .to(16, wiping(32, -49, 24))
        .to(19, wiping(20, -45, 20))
        .to(23, wiping(39, -43, 33));
}

Track mop(Build /*build*/, Facing /*facing*/) {
    const Pose pulled{.hips = {-3, 2},
                      .tilt = 3,
                      .lean = 8,
                      .nod = 14,
                      .leftArm = reach(7, -72).holding(Prop::Mop, -10),
                      .rightArm = reach(10, -56),
                      .leftLeg = foot(-7),
                      .rightLeg = foot(7)};
    // The hands slide along one handle, so they must stay equally far apart and agree with the
    // mop's turn. They are {3, 16} apart when pulled and {8, 14} when pushed, about 16 both times,
    // which slopes about 10 and 30 degrees like the turns -10 and -30.
    const Pose pushed =
        pulled.eased({6, 2}, 14, 4).arms(reach(15, -65).holding(Prop::Mop, -30), reach(23, -51));
    // Frame 30 is frame 2 again.
    return Track(30, pulled).to(2, pulled).rock(30, pushed, 2);
}

Track pickUp(Build build, Facing facing) {
    const Pose down{.hips = {-8, 22},
                    .tilt = 30,
                    .lean = 62,
                    .nod = 40,
                    .leftArm = arm(-50, -10),
                    .rightArm = reach(22, -10, Open),
                    .leftLeg = foot(-8),
                    .rightLeg = foot(5)};
    const Pose rest = standing(build, facing);
    // The open hand arrives at 4 and has closed round the bottle by 6 at almost the same point, so
    // the bottle appears where the hand already is.
    return Track(20, rest)
        .to(4, down, Ease::Out)
        .to(6, down.right(reach(22, -9).holding(Prop::Bottle, 70)))
        .to(13, rest.right(arm(30, 120, Fist).holding(Prop::Bottle)));
}

Track mixRecords(Build /*build*/, Facing /*facing*/) {
    const Pose up{.hips = {0, 1},
                  .lean = 8,
                  .nod = -4,
                  .leftArm = arm(-105, 135, Open),
                  .rightArm = reach(22, -56, Open).inFront(),
                  .leftLeg = foot(-5),
                  .rightLeg = foot(5)};
    // A new reach starts without the in-front setting, so it has to be asked for again or the
    // forearm would pass behind the body.
    const Pose down = up.eased({1, 4}, 6, 18).right(reach(30, -54, Open).inFront()).looking(Blink);
    // Only the left arm is replaced: the right hand is fixed in the room at {22, -56} and stays on
    // the record while the chest leans back 10 degrees.
    const Pose hyping = up.eased({}, -10, -6).left(arm(-150, -175, Pointing)).looking(Joy);
    const Pose pumping = hyping.eased({0, 4}, 8, 12).left(arm(-110, 170, Pointing));
    return Track(80, up).rock(41, down, 4).to(46, pumping).to(51, hyping).rock(71, pumping, 2).to(76, down);
}

}  // namespace velmora::widgets::rig
