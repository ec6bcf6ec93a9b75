#pragma once

#include <future>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "desktop/quad_batch.h"
#include "desktop/raster_set.h"
#include "desktop/svg_pool.h"
#include "desktop/typesetter.h"
#include "desktop/viewport.h"
#include "desktop/work_crew.h"

namespace velmora::desktop {

/// Draws lists whose pictures all come from one `Art`, which must outlive it.
class Renderer {
public:
    /// A still is drawn at its exact scales; a frame among others may borrow near ones to stay fast.
    enum class Pace { Still, Running };

    struct Statistics {
        int drawCalls = 0;
        /// How often a picture or a text had to be rasterised.
        int paintings = 0;
        /// Whether an upcoming picture is still being painted aside.
        bool preparing = false;
    };

    explicit Renderer(SDL_Renderer& target);

    /// Fills SDL's current target, with black around the viewport. Throws for a broken picture.
    Statistics draw(const stage::DrawList& list, const Viewport& viewport, Pace pace);
    /// Forgets what has not been drawn for a while.
    void collectGarbage();
    /// Forgets everything, as when the graphics device was reset.
    void reset();

private:
    /// A draw state on the target's pixels.
    struct Placement {
        stage::Matrix matrix;
        stage::Color color;
        stage::Rect clip;
    };

    struct TextHash {
        std::size_t operator()(const stage::TextBlock& block) const {
            return std::hash<std::string>()(block.text);
        }
    };

    /// A frame goes through its list twice: first to find what it lacks, which is then painted on all
    /// cores at once, and then to draw.
    enum class Pass { Plan, Draw };

    /// Tiles of a picture that a frame lacks, and the shape of the raster they belong to.
    struct Lack {
        const stage::Picture* picture;
        Raster raster;
        SDL_Rect span;
    };

    /// The part of a large picture just beyond the screen, which the camera may bring in next.
    struct Nearby {
        const stage::Picture* picture;
        double scale;
        stage::Rect area;
    };

    void startFrame(const stage::DrawList& list, const Viewport& viewport);
    void go(Pass pass, const stage::DrawList& list, const Viewport& viewport);
    void draw(const stage::PictureShape& shape, const Placement& placement);
    void draw(const stage::TextShape& shape, const Placement& placement);
    void draw(const stage::FillShape& shape, const Placement& placement);
    void draw(const stage::BitmapShape& shape, const Placement& placement);
    /// `picture` is null for a text.
    void drawWhole(RasterSet& rasters, const stage::Picture* picture, const Painter& painter,
                   const Placement& placement);
    void drawSlice(const stage::PictureShape& shape, const Painter& painter, const Placement& placement);
    void drawTiles(Raster& raster, const stage::Picture* picture, const stage::Rect& part,
                   const Painter& painter, const Placement& placement);
    void noteLack(Raster& raster, const stage::Picture& picture, const stage::Rect& area);
    /// What the frame lacks, cut into pieces, and the pieces into bundles of one picture that one painter
    /// each paints, the longest first.
    struct Bundles {
        std::vector<Lack> pieces;
        std::vector<std::vector<std::size_t>> bundles;

        int tilesIn(const std::vector<std::size_t>& bundle) const;
    };
    Bundles shareOut();
    void paintLacks();
    void keepUpcoming(const std::vector<const stage::Picture*>& upcoming, double scale);
    void prepare(const std::vector<const stage::Picture*>& upcoming, double scale);
    void prepare(std::vector<Lack> pieces);
    void finishPreparation();

    Raster& rasterFor(RasterSet& rasters, const stage::Matrix& matrix) const;
    RasterSet& rastersOf(const stage::Picture& picture);
    Painter painterOf(const stage::Picture& picture);

    SDL_Renderer& target_;
    std::optional<Atlas> atlas_;
    QuadBatch batch_;
    SDL_BlendMode blending_ = premultipliedBlending();
    Typesetter typesetter_;

    std::unordered_map<std::size_t, RasterSet> pictures_;
    std::unordered_map<stage::TextBlock, RasterSet, TextHash> texts_;
    WorkCrew crew_;
    /// Parses outlive the frame, since a large picture is painted a few tiles at a time as it comes into
    /// view.
    SvgPool parses_;
    Pass pass_ = Pass::Draw;
    std::vector<Lack> lacks_;
    std::vector<Nearby> nearby_;
    std::map<std::pair<int, int>, Texture> bitmapTextures_;
    Atlas::Slot white_;
    /// Rows of upcoming pictures' tiles, painted on a thread of their own; only the copy into the atlas
    /// waits for a frame.
    struct Preparation {
        std::vector<Lack> pieces;
        std::future<std::vector<Canvas>> canvases;
    };
    std::optional<Preparation> preparing_;

    std::string language_;
    Pace pace_ = Pace::Running;
    std::uint64_t frame_ = 0;
    int paintings_ = 0;
};

}  // namespace velmora::desktop
