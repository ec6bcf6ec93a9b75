/*
 * Lets Cairo paint straight into the zeroed pixels of a bitmap, which the surface borrows rather
 * than copies.
 */
#include "desktop/canvas.h"

namespace velmora::desktop {

Canvas::Canvas(int width, int height)
    : bitmap_{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)},
      surface_(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap_.pixels.data()),
                                                   CAIRO_FORMAT_ARGB32, width, height,
                                                   width * static_cast<int>(sizeof(std::uint32_t)))),
      context_(cairo_create(surface_.get())) {}

const stage::Bitmap& Canvas::bitmap() {
    // Cairo may hold drawing back, so the pixels are complete only after a flush.
    cairo_surface_flush(surface_.get());
    return bitmap_;
}

}  // namespace velmora::desktop
