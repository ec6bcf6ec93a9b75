#pragma once

#include <cstdint>

#include "stage/numbers.h"

namespace velmora::shell {

/// The game's only source of chance (SplitMix64, which is the same on every machine).
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// From 0 up to, but never, 1.
    double next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
    }

    double within(double low, double high) { return next() * (high - low) + low; }
    /// A whole number; the two ends come half as often as the others.
    int between(int low, int high) { return static_cast<int>(rounded(within(low, high))); }
    bool chance(double percent) { return next() * 100 <= percent; }

private:
    std::uint64_t state_;
};

}  // namespace velmora::shell
