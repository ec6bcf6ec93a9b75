#pragma once

#include "desktop/pixel_size.h"
#include "stage/geometry.h"

namespace velmora::desktop {

/// A view, as large as it can be in the middle of a surface.
struct Viewport {
    Viewport(const stage::Rect& view, PixelSize surface)
        : scale(std::min(surface.width / view.width, surface.height / view.height)),
          pixels{std::round((surface.width - view.width * scale) / 2),
                 std::round((surface.height - view.height * scale) / 2), std::round(view.width * scale),
                 std::round(view.height * scale)},
          toPixels{scale, 0, 0, scale, pixels.x - view.x * scale, pixels.y - view.y * scale} {}

    double scale;
    stage::Rect pixels;
    stage::Matrix toPixels;
};

}  // namespace velmora::desktop
