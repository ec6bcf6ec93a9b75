#pragma once

#include <span>

namespace velmora::desktop {

/// Keeps a stereo mix below full scale however many sounds pile up: the gain drops at once for a peak and
/// recovers slowly, and a mix that is quiet enough passes untouched.
class Limiter {
public:
    static constexpr float ceiling = 0.89F;  // -1 dB

    /// Scales interleaved left and right samples by `volume`, then limits them, in place.
    void process(std::span<float> samples, float volume);

private:
    float gain_ = 1;
};

}  // namespace velmora::desktop
