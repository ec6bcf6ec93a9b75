#pragma once

#include <cairo.h>

#include <functional>
#include <optional>
#include <vector>

#include "desktop/atlas.h"
#include "desktop/canvas.h"

namespace velmora::desktop {

/// Paints a picture or a text in its own coordinates.
using Painter = std::function<void(cairo_t*)>;

/// A drawing at one scale, as tiles that are painted into the atlas when they come into view.
/// Its pixels count from the top left corner of the drawing's bounds.
class Raster {
public:
    struct Tile {
        /// Painted, and found to show nothing.
        bool empty = false;
        /// The pixels to draw. The slot holds one more on every side, so that filtering leaves no seam.
        SDL_Rect pixels{};
        Atlas::Slot slot;
    };

    Raster(const stage::Rect& bounds, double scale);

    double scale() const { return scale_; }
    /// From its pixels to the drawing's coordinates.
    stage::Matrix toDrawing() const;
    /// All of its pixels, with the clear rim that softens the edge of a turned drawing.
    stage::Rect extent() const;

    /// Calls `visit` for each tile with paint that `area`, in pixels, touches, while the atlas holds it.
    template <class Visit>
    void forEachTile(const stage::Rect& area, Atlas& atlas, const Painter& painter, Visit visit) {
        const SDL_Rect span = tilesUnder(area);
        keep(span, atlas);
        for (int row = span.y; row < span.y + span.h; ++row) {
            for (int column = span.x; column < span.x + span.w; ++column) {
                const Tile& tile = tileAt(column, row);
                if (isMissing(tile, atlas)) paint(missingFrom(row, span, atlas), atlas, painter);
                // Only in an atlas too small for the frame can its neighbours have pushed it out again.
                if (isMissing(tile, atlas)) paint({column, row, 1, 1}, atlas, painter);
                if (!tile.empty) visit(tile);
            }
        }
    }

    /// Keeps the tiles with paint that `area` touches, as a frame that draws them does, and gives a span of
    /// those that the atlas lacks for each row that lacks any.
    std::vector<SDL_Rect> missingUnder(const stage::Rect& area, Atlas& atlas);
    /// Some tiles painted on a canvas of their own, which does not touch the atlas and so may be painted on
    /// another thread; `store` then copies those still missing into the atlas.
    Canvas painted(const SDL_Rect& span, const Painter& painter) const;
    void store(const SDL_Rect& span, Canvas& canvas, Atlas& atlas);

    std::uint64_t lastUsed = 0;

private:
    static bool isMissing(const Tile& tile, const Atlas& atlas) {
        return !tile.empty && !atlas.holds(tile.slot);
    }

    Tile& tileAt(int column, int row) { return tiles_[row * columns_ + column]; }
    SDL_Rect tilesUnder(const stage::Rect& area) const;
    SDL_Rect pixelsOf(const SDL_Rect& span) const;
    void keep(const SDL_Rect& span, Atlas& atlas);
    SDL_Rect missingFrom(int firstRow, const SDL_Rect& span, const Atlas& atlas);
    void paint(const SDL_Rect& span, Atlas& atlas, const Painter& painter);

    stage::Rect bounds_;
    double scale_;
    PixelSize size_;
    stage::Point pixelsPerUnit_;
    int columns_;
    int rows_;
    std::vector<Tile> tiles_;
};

}  // namespace velmora::desktop
