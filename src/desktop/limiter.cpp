/*
 * Applies the volume and one shared gain to each left and right pair, so that limiting does not
 * shift the balance between the sides.
 */
#include "desktop/limiter.h"

#include <algorithm>
#include <cmath>

namespace velmora::desktop {

void Limiter::process(std::span<float> samples, float volume) {
    constexpr float recoveryPerSample = 1.0F / 8000;  // about a fifth of a second
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        const float peak = volume * std::max(std::abs(samples[i]), std::abs(samples[i + 1]));
        gain_ += (1 - gain_) * recoveryPerSample;
        // A peak of 1.74 brings the gain to 0.5, which puts that pair exactly at the ceiling.
        if (peak * gain_ > ceiling) gain_ = ceiling / peak;
        samples[i] *= volume * gain_;
        samples[i + 1] *= volume * gain_;
    }
}

}  // namespace velmora::desktop
