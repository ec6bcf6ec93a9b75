/*
 * Builds, applies and inverts the transforms that place things on the stage.
 */
#include "stage/geometry.h"

#include <numbers>

namespace velmora::stage {

Matrix Matrix::placing(Point at, double degrees, double scaleX, double scaleY) {
    if (degrees == 0) return {scaleX, 0, 0, scaleY, at.x, at.y};
    const double radians = degrees * std::numbers::pi / 180;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return {cosine * scaleX, sine * scaleX, -sine * scaleY, cosine * scaleY, at.x, at.y};
}

Rect Matrix::operator()(const Rect& rect) const {
    // The centre maps to the centre of the new box, and absolute values add up the reach of both
    // sides: 10 by 4 turned by 90 degrees gives about 4 by 10.
    return Rect::around((*this)(rect.centre()), std::abs(a) * rect.width + std::abs(c) * rect.height,
                        std::abs(b) * rect.width + std::abs(d) * rect.height);
}

Matrix Matrix::inverse() const {
    const double det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace velmora::stage
