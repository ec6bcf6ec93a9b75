/*
 * Keeps the key poses of a motion and gives the pose at a given frame. The frame is wrapped into
 * the loop, the two keys around it are blended through `between`, and a walk then replaces the
 * blended legs with computed steps. Keys must be added in rising order of frame, since they are
 * found by binary search.
 */
#include "widgets/figure/track.h"

#include <numbers>

#include "widgets/figure/skeleton.h"

namespace velmora::widgets::rig {
namespace {

constexpr double pi = std::numbers::pi;
/// The share of a walk's cycle for which a foot is on the floor.
constexpr double stance = 0.46;

// Halfway, In gives 0.25, Out 0.75 and Smooth 0.5.
double eased(double share, Ease ease) {
    switch (ease) {
        case Ease::In: return share * share;
        case Ease::Out: return share * (2 - share);
        case Ease::Smooth: break;
    }
    return share * share * (3 - 2 * share);
}

double fraction(double value) {
    return value - std::floor(value);
}

/// A foot `phase` of a cycle after it landed. On the floor it moves back exactly as the walker moves on.
Limb steppingFoot(double phase, double cycleLength) {
    // The foot lands at `reach` and leaves the floor at `-reach`, after 0.46 of the cycle.
    const double reach = cycleLength * stance / 2;
    if (phase < stance) {
        const double heelStrike = std::max(0.0, 1 - phase / 0.1);
        const double pushOff = std::max(0.0, 1 - (stance - phase) / 0.14);
        return foot(reach - cycleLength * phase, 3 * pushOff, 28 * pushOff - 14 * heelStrike);
    }
    const double swing = (phase - stance) / (1 - stance);
    // Starts from the lift of 3 that the push-off ended with and comes down to 0, so the foot does
    // not jump at either change.
    const double lift = 3 * (1 - swing) + 4.5 * std::sin(pi * std::pow(swing, 0.7));
    return foot(std::lerp(-reach, reach, eased(swing, Ease::Smooth)), lift,
                std::lerp(28, -14, swing) + 22 * std::sin(pi * swing));
}

}  // namespace

Pace paceOf(Point perFrame) {
    constexpr double steepest = 2.5;
    const double down = std::abs(perFrame.y);
    // Holds the slope to 2.5 at most, even for a walk straight down the screen.
    const double ahead = std::max(std::abs(perFrame.x), down / (floorSlope * steepest));
    if (!(ahead > 0)) return {0, 1};
    return {ahead, down / (floorSlope * ahead)};
}

Track::Track(int frames, const Pose& first) : frames_(frames), keys_{{1, first}} {}

Track& Track::to(double frame, const Pose& pose, Ease ease) {
    keys_.push_back({frame, pose, ease});
    return *this;
}

Track& Track::spinTo(double frame, const Pose& pose, int turns) {
    keys_.push_back({frame, pose, Ease::Smooth, turns});
    return *this;
}

Track& Track::rock(double untilFrame, const Pose& other, int times) {
    // This is a copy because adding keys may move the contents of the vector. From frame 1 to 9,
    // twice, `other` falls on 3 and 7 and the start pose on 5 and 9.
    const Key start = keys_.back();
    const double period = (untilFrame - start.frame) / times;
    for (int pass = 1; pass <= times; ++pass) {
        to(start.frame + period * (pass - 0.5), other).to(start.frame + period * pass, start.pose);
    }
    return *this;
}

Track& Track::walking(double frame) {
    firstStep_ = frame;
    return *this;
}

Pose Track::at(double frame, Build build, Pace pace) const {
    // Wraps into the loop: with 24 frames, 25 becomes 1 and 0 becomes 24.
    frame = 1 + fraction((frame - 1) / frames_) * frames_;
    // Rounding must not put a whole frame just before its own key.
    const auto next = std::ranges::upper_bound(keys_.begin() + 1, keys_.end(), frame + 1e-6, {}, &Key::frame);
    const Key& from = *(next - 1);
    const Key to = next != keys_.end() ? *next : Key{frames_ + 1.0, keys_.front().pose};
    const double share = std::clamp((frame - from.frame) / std::max(to.frame - from.frame, 1e-6), 0.0, 1.0);

    Pose pose = between(from.pose, to.pose, eased(share, to.ease), build);
    pose.orbit = 360 * to.turns * std::lerp(share, eased(share, to.ease), 0.5);
    if (firstStep_ > 0) stride(pose, frame, pace);
    return pose;
}

void Track::stride(Pose& pose, double frame, Pace pace) const {
    const double phase = fraction((frame - firstStep_) / frames_);
    pose.leftLeg = steppingFoot(phase, pace.ahead * frames_);
    pose.rightLeg = steppingFoot(fraction(phase + 0.5), pace.ahead * frames_);
    // Positive y is down, so the body sinks by up to 4.2, deepest just after each foot lands.
    pose.hips.y += 2.1 + 2.1 * std::cos(4 * pi * (phase - 0.02));
    pose.diagonal = pace.diagonal;
}

}  // namespace velmora::widgets::rig
