/*
 * Divides a drawing into a grid of tiles and paints those that are needed and that the atlas does
 * not hold. An area in pixels becomes a span of tiles, the lacking ones among them are painted
 * together on one canvas, and store() cuts that canvas into tiles for the atlas. The atlas may
 * give up a slot later, so a tile's slot is checked at each use; a tile found empty is never
 * painted again. The grid starts one rim before the drawing's first pixel, which is why the rim
 * enters each conversion between pixels and tiles.
 */
#include "desktop/raster.h"

#include <span>

#include "desktop/canvas.h"
#include "stage/numbers.h"

namespace velmora::desktop {
namespace {

constexpr int rim = 1;
constexpr int gutter = 1;
// With a gutter on both sides, a full tile takes up at most half of a block's side.
constexpr int tileSide = Atlas::blockSide / 2 - 2 * gutter;
/// Bounds the scratch bitmap of one painting.
constexpr int rowsAtOnce = 5;

int wholePixels(double length) {
    constexpr double roundingError = 1e-6;
    // Without the allowance, a length of 100.0000001 that should be 100 would gain a pixel that is
    // all but clear. 100.3 still becomes 101, and a length of 0 becomes 1.
    return std::max(1, static_cast<int>(std::ceil(length - roundingError)));
}

/// A long side is stretched by a fraction of a pixel to end on a whole one, so that pieces laid edge to edge
/// leave no crack.
double densityAlong(double length, int pixels, double scale) {
    return pixels >= tileSide ? pixels / length : scale;
}

SDL_Rect grown(const SDL_Rect& rect, int by) {
    return {rect.x - by, rect.y - by, rect.w + 2 * by, rect.h + 2 * by};
}

SDL_Rect moved(const SDL_Rect& rect, int dx, int dy) {
    return {rect.x + dx, rect.y + dy, rect.w, rect.h};
}

std::span<const std::uint32_t> rowOf(const stage::Bitmap& bitmap, const SDL_Rect& part, int y) {
    return std::span(bitmap.pixels).subspan(y * bitmap.width + part.x, part.w);
}

SDL_Rect paintedBounds(const stage::Bitmap& bitmap, const SDL_Rect& part) {
    const auto painted = [](std::uint32_t pixel) { return pixel != 0; };
    SDL_Rect bounds{};
    for (int y = part.y; y < part.y + part.h; ++y) {
        const auto row = rowOf(bitmap, part, y);
        const auto first = std::find_if(row.begin(), row.end(), painted);
        if (first == row.end()) continue;
        // The base of a reverse iterator lies one past the pixel it found: with 3 and 7 the
        // outermost painted pixels of a row, first is at 3, end at 8, and the run is 5 wide.
        const auto end = std::find_if(row.rbegin(), row.rend(), painted).base();
        const SDL_Rect run{part.x + static_cast<int>(first - row.begin()), y, static_cast<int>(end - first),
                           1};
        // SDL leaves an empty rectangle out of a union, so the bounds can start as zeros without
        // being drawn towards the corner.
        SDL_UnionRect(&bounds, &run, &bounds);
    }
    return bounds;
}

/// Stores the part of `cell` that shows anything. `corner` is where the bitmap lies among the raster's
/// pixels.
Raster::Tile cutTile(const stage::Bitmap& bitmap, SDL_Point corner, const SDL_Rect& cell, Atlas& atlas) {
    const SDL_Rect whole = moved(cell, -corner.x, -corner.y);
    // The gutter is searched too: paint just outside the cell blends into its edge pixels when
    // filtered, so those pixels must be kept although they are clear themselves.
    const SDL_Rect painted = paintedBounds(bitmap, grown(whole, gutter));
    const SDL_Rect softEdged = grown(painted, rim);
    SDL_Rect part{};
    if (painted.w == 0 || SDL_IntersectRect(&softEdged, &whole, &part) == SDL_FALSE) return {.empty = true};
    return {.pixels = moved(part, corner.x, corner.y), .slot = atlas.store(bitmap, grown(part, gutter))};
}

}  // namespace

// The members are set in the order of their declaration, and the later ones use the earlier: size_
// must stay ahead of the densities and the grid. The divisions round up, so a drawing exactly
// tileSide wide takes two columns, since its rim adds two pixels.
Raster::Raster(const stage::Rect& bounds, double scale)
    : bounds_(bounds),
      scale_(scale),
      size_{wholePixels(bounds.width * scale), wholePixels(bounds.height * scale)},
      pixelsPerUnit_{densityAlong(bounds.width, size_.width, scale),
                     densityAlong(bounds.height, size_.height, scale)},
      columns_((size_.width + 2 * rim + tileSide - 1) / tileSide),
      rows_((size_.height + 2 * rim + tileSide - 1) / tileSide),
      tiles_(static_cast<std::size_t>(columns_) * rows_) {}

stage::Matrix Raster::toDrawing() const {
    return {1 / pixelsPerUnit_.x, 0, 0, 1 / pixelsPerUnit_.y, bounds_.x, bounds_.y};
}

stage::Rect Raster::extent() const {
    return stage::Rect{0, 0, static_cast<double>(size_.width), static_cast<double>(size_.height)}.inset(-rim);
}

// Gives every tile that the area touches even in part, limited to the grid. An area wholly beside
// the drawing gives a span without tiles.
SDL_Rect Raster::tilesUnder(const stage::Rect& area) const {
    const int left = wholeWithin((area.x + rim) / tileSide, 0, columns_);
    const int top = wholeWithin((area.y + rim) / tileSide, 0, rows_);
    const int right = wholeWithin(std::ceil((area.right() + rim) / tileSide), left, columns_);
    const int bottom = wholeWithin(std::ceil((area.bottom() + rim) / tileSide), top, rows_);
    return {left, top, right - left, bottom - top};
}

SDL_Rect Raster::pixelsOf(const SDL_Rect& span) const {
    const int left = span.x * tileSide - rim;
    const int top = span.y * tileSide - rim;
    // The last column and row end with the rim, so they may be smaller than a full tile.
    return {left, top, std::min(span.w * tileSide, size_.width + rim - left),
            std::min(span.h * tileSide, size_.height + rim - top)};
}

// Must run before anything is stored for the same area, so that new tiles do not take the room of
// those still to be drawn.
void Raster::keep(const SDL_Rect& span, Atlas& atlas) {
    for (int row = span.y; row < span.y + span.h; ++row) {
        for (int column = span.x; column < span.x + span.w; ++column) {
            if (const Tile& tile = tileAt(column, row); atlas.holds(tile.slot)) atlas.markUsed(tile.slot);
        }
    }
}

// The result is one rectangle around all that is missing, so it may take in tiles that the atlas
// holds: if only (1, 0) and (3, 2) are missing, it spans nine. store() skips the others.
SDL_Rect Raster::missingFrom(int firstRow, const SDL_Rect& span, const Atlas& atlas) {
    SDL_Rect missing{};
    for (int row = firstRow; row < std::min(span.y + span.h, firstRow + rowsAtOnce); ++row) {
        for (int column = span.x; column < span.x + span.w; ++column) {
            const SDL_Rect cell{column, row, 1, 1};
            if (isMissing(tileAt(column, row), atlas)) SDL_UnionRect(&missing, &cell, &missing);
        }
    }
    return missing;
}

void Raster::paint(const SDL_Rect& span, Atlas& atlas, const Painter& painter) {
    Canvas canvas = painted(span, painter);
    store(span, canvas, atlas);
}

Canvas Raster::painted(const SDL_Rect& span, const Painter& painter) const {
    const SDL_Rect area = grown(pixelsOf(span), gutter);
    Canvas canvas(area.w, area.h);
    cairo_t* context = canvas.context();
    cairo_translate(context, -area.x, -area.y);
    // Set while the units are still pixels, so that the clip falls on whole pixels and the rim and
    // gutter around the drawing stay clear.
    cairo_rectangle(context, 0, 0, size_.width, size_.height);
    cairo_clip(context);
    cairo_scale(context, pixelsPerUnit_.x, pixelsPerUnit_.y);
    // Cairo applies the latest transformation first: a point loses the corner of the bounds, is
    // then scaled, and is last moved onto the canvas. toDrawing() must remain the inverse of the
    // first two steps.
    cairo_translate(context, -bounds_.x, -bounds_.y);
    painter(context);
    return canvas;
}

void Raster::store(const SDL_Rect& span, Canvas& canvas, Atlas& atlas) {
    // Must be the same area that painted() used for this span, or tiles would be cut from the
    // wrong place.
    const SDL_Rect area = grown(pixelsOf(span), gutter);
    for (int row = span.y; row < span.y + span.h; ++row) {
        for (int column = span.x; column < span.x + span.w; ++column) {
            Tile& tile = tileAt(column, row);
            if (isMissing(tile, atlas))
                tile = cutTile(canvas.bitmap(), {area.x, area.y}, pixelsOf({column, row, 1, 1}), atlas);
        }
    }
}

std::vector<SDL_Rect> Raster::missingUnder(const stage::Rect& area, Atlas& atlas) {
    const SDL_Rect span = tilesUnder(area);
    keep(span, atlas);
    std::vector<SDL_Rect> missing;
    for (int row = span.y; row < span.y + span.h; ++row) {
        SDL_Rect inRow{};
        for (int column = span.x; column < span.x + span.w; ++column) {
            const SDL_Rect cell{column, row, 1, 1};
            if (isMissing(tileAt(column, row), atlas)) SDL_UnionRect(&inRow, &cell, &inRow);
        }
        // One span runs from the first lacking tile of the row to the last: columns 2 and 5 give a
        // span of four from column 2.
        if (inRow.w > 0) missing.push_back(inRow);
    }
    return missing;
}

}  // namespace velmora::desktop
