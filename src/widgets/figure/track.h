#pragma once

#include <vector>

#include "widgets/figure/pose.h"

namespace velmora::widgets::rig {

/// How a key is approached.
enum class Ease {
    Smooth,
    /// Gathers speed all the way: a blow, a fall.
    In,
    /// Starts at full speed: a recoil, a toss.
    Out,
};

/// How far the feet of a walk travel over the floor in one frame: `ahead` across the screen, and at which
/// slope, as `Pose::diagonal` has it.
struct Pace {
    double ahead = walkPerFrame;
    double diagonal = 1;
};

/// The pace at which a planted foot stays where it is while the walker moves `perFrame` (ahead, and up or
/// down the screen). A walk much steeper than the floor's diagonal still slides across a little.
Pace paceOf(Point perFrame);

/// The key poses of one motion. After its last key it eases back to its first.
class Track {
public:
    /// `first` is the key of frame 1.
    Track(int frames, const Pose& first);

    /// Adds the next key.
    Track& to(double frame, const Pose& pose, Ease ease = Ease::Smooth);
    /// Reaches the next key by way of whole turns round the pole.
    Track& spinTo(double frame, const Pose& pose, int turns);
    /// Goes from the last key to `other` and back, `times` over, so that the stretch can be looped.
    Track& rock(double untilFrame, const Pose& other, int times = 1);
    /// Leaves the feet to a walk of two steps, the first of which lands on `frame`.
    Track& walking(double frame);

    int frames() const { return frames_; }
    Pose at(double frame, Build build, Pace pace = {}) const;

private:
    struct Key {
        double frame;
        Pose pose;
        Ease ease = Ease::Smooth;
        int turns = 0;
    };

    void stride(Pose& pose, double frame, Pace pace) const;

    int frames_;
    std::vector<Key> keys_;
    double firstStep_ = 0;
};

const Track& trackOf(Motion motion, Build build, Facing facing);

}  // namespace velmora::widgets::rig
