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
    Pose at(double frame, Build build) const;

private:
    struct Key {
        double frame;
        Pose pose;
        Ease ease = Ease::Smooth;
        int turns = 0;
    };

    void stride(Pose& pose, double frame) const;

    int frames_;
    std::vector<Key> keys_;
    double firstStep_ = 0;
};

const Track& trackOf(Motion motion, Build build, Facing facing);

}  // namespace velmora::widgets::rig
