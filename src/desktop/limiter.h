#pragma once

#include <span>

namespace velmora::desktop {

/// Keeps a stereo mix below full scale however many sounds pile up: the gain drops at once for a peak and
/// recovers slowly, and a mix that is quiet enough passes untouched.
class Limiter {
public:
    /// -1.2 dB, so that the peaks between samples stay under -1 dB too.
    static constexpr float ceiling = 0.87F;

    /// Scales interleaved left and right samples by `volume`, then limits them, in place.
    void process(std::span<float> samples, float volume);

private:
    float gain_ = 1;
};

}  // namespace velmora::desktop
