#pragma once

#include <cairo.h>

#include "desktop/owned.h"
#include "stage/draw_list.h"

namespace velmora::desktop {

/// A transparent bitmap for Cairo to paint on.
class Canvas {
public:
    Canvas(int width, int height);

    cairo_t* context() { return context_.get(); }
    /// What has been painted so far.
    const stage::Bitmap& bitmap();

private:
    stage::Bitmap bitmap_;
    Owned<cairo_surface_t, cairo_surface_destroy> surface_;
    Owned<cairo_t, cairo_destroy> context_;
};

constexpr std::uint32_t alphaOf(std::uint32_t pixel) {
    return pixel >> 24;
}

}  // namespace velmora::desktop
