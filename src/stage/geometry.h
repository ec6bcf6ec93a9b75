#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace velmora::stage {

inline constexpr double stageWidth = 800;
inline constexpr double stageHeight = 480;

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect around(Point centre, double width, double height) {
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return !(width > 0 && height > 0); }
    constexpr bool contains(Point p) const {
        return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom();
    }
    /// Whether `inner` lies wholly inside, edges included.
    constexpr bool contains(const Rect& inner) const {
        return inner.x >= x && inner.y >= y && inner.right() <= right() && inner.bottom() <= bottom();
    }
    /// Whether the two share some area: rectangles that only touch do not.
    constexpr bool overlaps(const Rect& other) const { return !intersected(other).empty(); }
    /// How far `p` is from the nearest point of the rectangle; 0 inside it.
    double distanceTo(Point p) const {
        return std::hypot(std::max({x - p.x, 0.0, p.x - right()}), std::max({y - p.y, 0.0, p.y - bottom()}));
    }
    constexpr Rect inset(double dx, double dy) const {
        return {x + dx, y + dy, width - 2 * dx, height - 2 * dy};
    }
    constexpr Rect inset(double by) const { return inset(by, by); }
    constexpr Rect moved(Point by) const { return {x + by.x, y + by.y, width, height}; }

    constexpr Rect intersected(const Rect& other) const {
        const double left = std::max(x, other.x);
        const double top = std::max(y, other.y);
        return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    }

    constexpr Rect united(const Rect& other) const {
        if (empty()) return other;
        if (other.empty()) return *this;
        const double left = std::min(x, other.x);
        const double top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }

    bool operator==(const Rect&) const = default;
};

inline constexpr Rect stageRect{0, 0, stageWidth, stageHeight};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, then turns clockwise by `degrees`, then moves to `at`.
    static Matrix placing(Point at, double degrees = 0, double scaleX = 1, double scaleY = 1);

    constexpr Point operator()(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the mapped rectangle.
    Rect operator()(const Rect& rect) const;
    Matrix inverse() const;

    /// `inner` first, then `outer`.
    friend constexpr Matrix operator*(const Matrix& outer, const Matrix& inner) {
        const Point origin = outer(Point{inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }
};

/// Channels from 0 to 1, not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
        const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color faded(double alpha) const { return {r, g, b, a * static_cast<float>(alpha)}; }
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    bool operator==(const Color&) const = default;
};

/// Moves `value` by `share` of its distance to `target`: the easing of every slide in the game.
constexpr void ease(double& value, double target, double share) {
    value += (target - value) * share;
}

}  // namespace velmora::stage
