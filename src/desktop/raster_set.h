#pragma once

#include <vector>

#include "desktop/raster.h"

namespace velmora::desktop {

/// The rasters of one drawing. A scale that is held for a while gets one of its own; a scale on the move
/// borrows one that is near, so that what pulses or zooms is not painted anew in every frame.
class RasterSet {
public:
    explicit RasterSet(const stage::Rect& bounds) : bounds_(bounds) {}

    static bool sameScale(double a, double b);

    /// Both results hold until the next call.
    Raster& exactly(double scale, std::uint64_t frame);
    Raster& near(double scale, std::uint64_t frame);

    void dropUnusedSince(std::uint64_t frame);
    bool empty() const { return rasters_.empty(); }

private:
    /// A scale without a raster of its own, and the run of frames in which it has been asked for.
    struct Wish {
        double scale;
        std::uint64_t first;
        std::uint64_t last;
    };

    double limited(double scale) const;
    bool hasSettled(double scale, std::uint64_t frame);

    stage::Rect bounds_;
    std::vector<Raster> rasters_;
    std::vector<Wish> wishes_;
};

}  // namespace velmora::desktop
