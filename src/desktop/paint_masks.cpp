/*
 * Decides whether a point lies on the visible paint of a picture. The first question about a
 * picture paints it into a mask of yes or no per pixel, and later questions only look the point up
 * there.
 */
#include "desktop/paint_masks.h"

#include <unordered_map>

#include "desktop/canvas.h"
#include "desktop/svg.h"
#include "stage/numbers.h"

namespace velmora::desktop {
namespace {

constexpr double longestSide = 512;
/// Glows and soft shadows are fainter than this, and are not part of a thing's shape.
constexpr std::uint32_t faintestPaint = 48;

class PaintMask {
public:
    explicit PaintMask(const stage::Picture& picture)
        : bounds_(picture.bounds),
          scale_(std::min(1.0, longestSide / std::max(bounds_.width, bounds_.height))),
          width_(static_cast<int>(std::ceil(bounds_.width * scale_))),
          height_(static_cast<int>(std::ceil(bounds_.height * scale_))) {
        Canvas canvas(width_, height_);
        cairo_scale(canvas.context(), scale_, scale_);
        // Cairo applies the later call to a point first: the corner of the bounds moves to the
        // origin and then the scale applies, just as `covers` computes it.
        cairo_translate(canvas.context(), -bounds_.x, -bounds_.y);
        Svg(picture).paint(canvas.context());
        for (const std::uint32_t pixel : canvas.bitmap().pixels)
            painted_.push_back(alphaOf(pixel) >= faintestPaint);
    }

    bool covers(stage::Point point) const {
        const int column = wholeWithin((point.x - bounds_.x) * scale_, 0, width_ - 1);
        const int row = wholeWithin((point.y - bounds_.y) * scale_, 0, height_ - 1);
        return bounds_.contains(point) && painted_[row * width_ + column];
    }

private:
    stage::Rect bounds_;
    double scale_;
    int width_;
    int height_;
    std::vector<bool> painted_;
};

}  // namespace

void hitTestByPaint(stage::Art& art) {
    art.painted = [masks = std::unordered_map<std::size_t, PaintMask>()](const stage::Picture& picture,
                                                                         stage::Point point) mutable {
        // `try_emplace` paints only if the id is new, so ids must be distinct and a picture's
        // first mask stays in use.
        return masks.try_emplace(picture.id, picture).first->second.covers(point);
    };
}

}  // namespace velmora::desktop
