#pragma once

#include <algorithm>
#include <chrono>

namespace velmora::desktop {

/// Says when each frame is due. Time lost in a stall is given up, so the game never races to catch up.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::time_point start) : due_(start) {}

    /// Asked at the end of every frame.
    Clock::time_point nextDue(Clock::time_point now, int frameRate) {
        const auto period = Clock::duration(std::chrono::seconds(1)) / std::max(frameRate, 1);
        due_ = std::max(due_ + period, now);
        return due_;
    }

private:
    Clock::time_point due_;
};

}  // namespace velmora::desktop
