/*
 * Clips quads and turns them into triangles, which wait in one list until a flush draws them
 * together. use() flushes if the texture or the blending changes, so all waiting vertices share
 * one state. The caller must flush after the last quad, and before it alters a texture that
 * waiting quads show.
 */
#include "desktop/quad_batch.h"

#include <utility>

namespace velmora::desktop {
namespace {

using stage::Point;

/// One side of a clip rectangle: what lies on the side `sign` of `limit` is kept.
struct Edge {
    double Point::*axis;
    double limit;
    double sign;

    // Negative for what is cut away: with a limit of 100 and a sign of -1, x = 90 gives 10 and x =
    // 120 gives -20.
    double depthOf(const Corner& corner) const { return (corner.at.*axis - limit) * sign; }
};

void cut(const std::vector<Corner>& polygon, const Edge& edge, std::vector<Corner>& kept) {
    kept.clear();
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Corner& from = polygon[index];
        const Corner& to = polygon[(index + 1) % polygon.size()];
        const double fromDepth = edge.depthOf(from);
        const double toDepth = edge.depthOf(to);
        if (fromDepth >= 0) kept.push_back(from);
        // A corner right on the edge has depth 0 and is kept above, so it must not count as a
        // crossing too. Depths 10 and -20 give a share of 1/3: between x = 90 and 120, the new
        // corner lies at 100.
        if (fromDepth * toDepth < 0) {
            const double share = fromDepth / (fromDepth - toDepth);
            kept.push_back(
                {from.at + (to.at - from.at) * share, from.texel + (to.texel - from.texel) * share});
        }
    }
}

Uint8 byteOf(float channel) {
    return channel > 0 ? static_cast<Uint8>(std::lround(std::min(channel, 1.0F) * 255)) : 0;
}

SDL_Color premultiplied(stage::Color color) {
    return {byteOf(color.r * color.a), byteOf(color.g * color.a), byteOf(color.b * color.a), byteOf(color.a)};
}

SDL_FPoint toSdl(Point point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

}  // namespace

void QuadBatch::use(SDL_Texture& texture, SDL_BlendMode blending) {
    if (&texture == texture_ && blending == blending_) return;
    flush();
    texture_ = &texture;
    blending_ = blending;
}

void QuadBatch::add(const Quad& quad, stage::Color color, const stage::Rect& clip) {
    polygon_.assign(quad.begin(), quad.end());
    if (!std::ranges::all_of(quad, [&clip](const Corner& corner) { return clip.contains(corner.at); })) {
        for (const Edge& edge : {Edge{&Point::x, clip.x, 1}, Edge{&Point::x, clip.right(), -1},
                                 Edge{&Point::y, clip.y, 1}, Edge{&Point::y, clip.bottom(), -1}}) {
            // cut() clears its output before it reads its input, so the two must be different
            // vectors.
            uncut_.swap(polygon_);
            cut(uncut_, edge, polygon_);
        }
    }
    const SDL_Color paint = premultiplied(color);
    // A fan around corner 0: an uncut quad gives triangles 0 1 2 and 0 2 3, and fewer than three
    // corners give none.
    for (std::size_t last = 2; last < polygon_.size(); ++last) {
        for (const std::size_t index : {std::size_t{0}, last - 1, last})
            vertices_.push_back({toSdl(polygon_[index].at), paint, toSdl(polygon_[index].texel)});
    }
}

void QuadBatch::flush() {
    if (vertices_.empty()) return;
    SDL_SetTextureBlendMode(texture_, blending_);
    SDL_RenderGeometry(&renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), nullptr,
                       0);
    vertices_.clear();
    ++drawCalls_;
}

int QuadBatch::takeDrawCalls() {
    return std::exchange(drawCalls_, 0);
}

}  // namespace velmora::desktop
