/*
 * Gives the time in whole milliseconds from two clocks: the wall clock, which can be adjusted, and
 * a steady one that counts from construction.
 */
#pragma once

#include <chrono>

#include "platform/device.h"

namespace velmora::desktop {

class SystemClock final : public platform::Clock {
public:
    double now() const override {
        return millisecondsOf(std::chrono::system_clock::now().time_since_epoch());
    }
    double uptime() const override { return millisecondsOf(std::chrono::steady_clock::now() - start_); }

private:
    // The cast drops fractions, so 1.9 ms becomes 1.
    static double millisecondsOf(std::chrono::nanoseconds time) {
        return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(time).count());
    }

    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace velmora::desktop
