/*
 * Chooses which raster of a drawing serves a wanted scale, and makes one if none will do. Both
 * ways of asking end in exactly(), which limits the scale and stamps the raster with the frame;
 * dropUnusedSince() goes by that stamp. Frame numbers must not decrease between calls.
 */
#include "desktop/raster_set.h"

namespace velmora::desktop {
namespace {

constexpr double longestSide = 16384;
constexpr double smallestScale = 1.0 / 64;
constexpr std::uint64_t framesToSettle = 6;
/// How much coarser or finer than it is shown a borrowed raster may be.
constexpr double coarsest = 0.88;
constexpr double finest = 1.6;
constexpr double stepsPerDoubling = 2;

double nextStepUp(double scale) {
    // Steps lie a factor of about 1.414 apart: 1.1 goes up to 1.414. That is less than `finest`,
    // so a raster made this way can be borrowed again for the same scale.
    return std::exp2(std::ceil(std::log2(scale) * stepsPerDoubling) / stepsPerDoubling);
}

}  // namespace

bool RasterSet::sameScale(double a, double b) {
    constexpr double tolerance = 0.0005;
    return std::abs(a - b) <= b * tolerance;
}

Raster& RasterSet::exactly(double scale, std::uint64_t frame) {
    scale = limited(scale);
    auto raster =
        std::ranges::find_if(rasters_, [scale](const Raster& one) { return sameScale(one.scale(), scale); });
    if (raster == rasters_.end()) raster = rasters_.emplace(rasters_.end(), bounds_, scale);
    raster->lastUsed = frame;
    return *raster;
}

Raster& RasterSet::near(double scale, std::uint64_t frame) {
    scale = limited(scale);
    if (rasters_.empty()) return exactly(scale, frame);

    const auto misfit = [scale](const Raster& one) {
        const double ratio = one.scale() / scale;
        // An infinite misfit rules a raster out, yet leaves min_element something to return.
        return ratio < coarsest || ratio > finest ? HUGE_VAL : std::abs(ratio - 1);
    };
    const Raster& nearest = *std::ranges::min_element(rasters_, {}, misfit);
    if (sameScale(nearest.scale(), scale) || hasSettled(scale, frame)) return exactly(scale, frame);
    return exactly(std::isfinite(misfit(nearest)) ? nearest.scale() : nextStepUp(scale), frame);
}

void RasterSet::dropUnusedSince(std::uint64_t frame) {
    std::erase_if(rasters_, [frame](const Raster& raster) { return raster.lastUsed < frame; });
}

double RasterSet::limited(double scale) const {
    return std::min(std::max(scale, smallestScale), longestSide / std::max(bounds_.width, bounds_.height));
}

bool RasterSet::hasSettled(double scale, std::uint64_t frame) {
    // A wish from the previous frame survives, while a gap of one frame ends its run.
    std::erase_if(wishes_, [frame](const Wish& wish) { return wish.last + 1 < frame; });
    auto wish =
        std::ranges::find_if(wishes_, [scale](const Wish& one) { return sameScale(one.scale, scale); });
    if (wish == wishes_.end()) wish = wishes_.insert(wishes_.end(), {scale, frame, frame});
    wish->last = frame;
    // A scale first wished for in frame 10 and in each frame since gets its own raster in frame
    // 16.
    return frame - wish->first >= framesToSettle;
}

}  // namespace velmora::desktop
