#include "desktop/renderer.h"

#include <malloc.h>

#include <chrono>
#include <mutex>
#include <utility>

namespace velmora::desktop {
namespace {

using stage::Matrix;
using stage::Point;
using stage::Rect;

/// Five minutes at sixty frames a second: far longer than a player stays in a panel, so that the club is not
/// painted all over again when it closes.
constexpr std::uint64_t framesUntilGarbage = std::uint64_t{5} * 60 * 60;
constexpr std::uint64_t framesBetweenCollections = 300;
/// What the files behind the parses kept for the next frames may add up to, in bytes: their parses take
/// some fifteen times as much.
constexpr std::size_t parsesKept = std::size_t{256} * 1024;
/// Painting shares out this many helpers beside the frame's own thread.
constexpr int mostPainters = 7;
/// What the bitmaps painted at once may take, in pixels, so that a frame that lacks everything does not
/// double the game's memory.
constexpr double paintedAtOnce = 2e6;
constexpr int tilesPerJob = 2;
constexpr int tilesPerLargeJob = 4;
constexpr std::size_t paintersPerPicture = 3;
/// What a tile holds at most.
constexpr double tilePixels = Atlas::blockSide * Atlas::blockSide / 4.0;
/// What is painted aside at once, so that it is ready in a frame or two.
constexpr double preparedAtOnce = 8 * tilePixels;
/// Beyond the screen by this many pixels, a picture larger than `largeSide` is painted aside ahead of the
/// camera.
constexpr double lookAhead = Atlas::blockSide / 2.0;
constexpr double largeSide = 3 * Atlas::blockSide;

/// Room for some eight screenfuls, within what the graphics card allows.
PixelSize atlasSizeFor(SDL_Renderer& target, const Rect& screen) {
    constexpr double screenfuls = 8;
    constexpr std::array sizes{PixelSize{2048, 2048}, PixelSize{4096, 2048}, PixelSize{4096, 3072},
                               PixelSize{4096, 4096}, PixelSize{8192, 4096}, PixelSize{8192, 6144}};
    const auto* size = std::find_if(sizes.begin(), sizes.end() - 1, [&screen](PixelSize one) {
        return one.width * one.height >= screen.width * screen.height * screenfuls;
    });
    SDL_RendererInfo limits{};
    SDL_GetRendererInfo(&target, &limits);
    return {std::min(size->width, limits.max_texture_width),
            std::min(size->height, limits.max_texture_height)};
}

bool isUpright(const Matrix& matrix) {
    constexpr double negligible = 1e-9;
    return std::abs(matrix.b) < negligible && std::abs(matrix.c) < negligible;
}

/// Halves go the same way whatever rounding error they carry, so that edges that meet stay together.
double nearestPixel(double position) {
    constexpr double justOverHalf = 0.5001;
    return std::floor(position + justOverHalf);
}

Rect snapped(const Rect& rect) {
    const Point corner{nearestPixel(rect.x), nearestPixel(rect.y)};
    return {corner.x, corner.y, nearestPixel(rect.right()) - corner.x,
            nearestPixel(rect.bottom()) - corner.y};
}

Matrix stretching(const Rect& from, const Rect& to) {
    const Point scale{to.width / from.width, to.height / from.height};
    return {scale.x, 0, 0, scale.y, to.x - from.x * scale.x, to.y - from.y * scale.y};
}

bool isDrawable(const Matrix& matrix) {
    return std::isnormal(matrix.a * matrix.d - matrix.b * matrix.c) && std::isfinite(matrix.tx + matrix.ty);
}

std::array<Point, 4> cornersOf(const Rect& rect) {
    return {Point{rect.x, rect.y},
            {rect.right(), rect.y},
            {rect.right(), rect.bottom()},
            {rect.x, rect.bottom()}};
}

template <class TexelOf>
Quad quadOf(const std::array<Point, 4>& corners, const Matrix& matrix, TexelOf texelOf) {
    Quad quad;
    std::ranges::transform(corners, quad.begin(), [&](Point corner) {
        return Corner{matrix(corner), texelOf(corner)};
    });
    return quad;
}

bool isLarge(const Raster& raster) {
    const Rect extent = raster.extent();
    return std::max(extent.width, extent.height) > largeSide;
}

Rect toRect(const SDL_Rect& rect) {
    return {static_cast<double>(rect.x), static_cast<double>(rect.y), static_cast<double>(rect.w),
            static_cast<double>(rect.h)};
}

}  // namespace

Renderer::Renderer(SDL_Renderer& target)
    : target_(target), batch_(target), crew_(WorkCrew::helpersFor(mostPainters)), parses_(parsesKept) {
    // Painted bitmaps are large and short-lived: they are given back to the system as soon as they are
    // freed, rather than left in the heap of whichever thread painted them.
    static std::once_flag heapTuned;
    std::call_once(heapTuned, [] { mallopt(M_MMAP_THRESHOLD, 256 * 1024); });
}

Renderer::Statistics Renderer::draw(const stage::DrawList& list, const Viewport& viewport, Pace pace) {
    pace_ = pace;
    startFrame(list, viewport);
    if (pace == Pace::Running) keepUpcoming(list.upcoming, viewport.scale);
    go(Pass::Plan, list, viewport);
    paintLacks();
    go(Pass::Draw, list, viewport);
    batch_.flush();
    if (pace == Pace::Running) prepare(list.upcoming, viewport.scale);
    return {batch_.takeDrawCalls(), paintings_, preparing_.has_value()};
}

void Renderer::go(Pass pass, const stage::DrawList& list, const Viewport& viewport) {
    pass_ = pass;
    for (const auto& [shape, state] : list.items()) {
        const Placement placement{viewport.toPixels * state.matrix, state.color,
                                  snapped(viewport.toPixels(state.clip)).intersected(viewport.pixels)};
        if (placement.clip.empty() || !isDrawable(placement.matrix)) continue;
        std::visit([&](const auto& shown) { draw(shown, placement); }, shape);
    }
}

void Renderer::collectGarbage() {
    const auto dropUnused = [since = frame_ - std::min(frame_, framesUntilGarbage)](auto& drawings) {
        for (auto& [drawing, rasters] : drawings) rasters.dropUnusedSince(since);
        std::erase_if(drawings, [](const auto& entry) { return entry.second.empty(); });
    };
    dropUnused(pictures_);
    dropUnused(texts_);
    bitmapTextures_.clear();
}

void Renderer::reset() {
    batch_.flush();
    if (preparing_) preparing_->canvases.wait();
    preparing_.reset();
    pictures_.clear();
    texts_.clear();
    bitmapTextures_.clear();
    parses_.clear();
    white_ = {};
    atlas_.reset();
}

void Renderer::startFrame(const stage::DrawList& list, const Viewport& viewport) {
    const PixelSize size = atlasSizeFor(target_, viewport.pixels);
    if (!atlas_ || atlas_->size() != size) {
        reset();
        atlas_.emplace(target_, size, [this] { batch_.flush(); });
    }
    if (list.language != language_) {
        language_ = list.language;
        texts_.clear();
    }
    if (++frame_ % framesBetweenCollections == 0) collectGarbage();
    atlas_->startFrame();
    nearby_.clear();
    paintings_ = 0;
    SDL_SetRenderDrawColor(&target_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&target_);
}

void Renderer::draw(const stage::PictureShape& shape, const Placement& placement) {
    const stage::Picture& picture = *shape.picture;
    if (shape.source == picture.bounds && shape.target == picture.bounds) {
        drawWhole(rastersOf(picture), &picture, painterOf(picture), placement);
    } else {
        drawSlice(shape, painterOf(picture), placement);
    }
}

void Renderer::draw(const stage::TextShape& shape, const Placement& placement) {
    const stage::TextBlock& block = *shape.block;
    auto known = texts_.find(block);
    if (known == texts_.end()) {
        const Rect ink = typesetter_.measure(block, language_).ink;
        // On whole stage pixels, so that the baseline stays put when the letters change.
        known = texts_.try_emplace(block, snapped(ink.inset(-1))).first;
    }
    const Painter painter = [this, &block](cairo_t* context) {
        ++paintings_;
        typesetter_.paint(block, language_, context);
    };
    drawWhole(known->second, nullptr, painter, placement);
}

void Renderer::draw(const stage::FillShape& shape, const Placement& placement) {
    if (pass_ == Pass::Plan) return;
    constexpr int side = 4;
    if (!atlas_->holds(white_))
        white_ = atlas_->store({side, side, std::vector(std::size_t{side} * side, ~0U)}, {0, 0, side, side});
    atlas_->markUsed(white_);
    const Point texel = atlas_->texel(white_, {side / 2.0, side / 2.0});
    batch_.use(atlas_->texture(), blending_);
    batch_.add(quadOf(shape.corners, placement.matrix, [texel](Point) { return texel; }), placement.color,
               placement.clip);
}

void Renderer::draw(const stage::BitmapShape& shape, const Placement& placement) {
    if (pass_ == Pass::Plan) return;
    const stage::Bitmap& bitmap = *shape.bitmap;
    Texture& texture = bitmapTextures_[{bitmap.width, bitmap.height}];
    if (!texture) texture = makeTexture(target_, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    // Bitmaps of one size share a texture, so the last one must be on its way before this one is copied in.
    batch_.flush();
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(),
                      bitmap.width * static_cast<int>(sizeof(std::uint32_t)));
    batch_.use(*texture, blending_);
    batch_.add(quadOf(cornersOf(shape.target), placement.matrix, stretching(shape.target, {0, 0, 1, 1})),
               placement.color, placement.clip);
}

void Renderer::drawWhole(RasterSet& rasters, const stage::Picture* picture, const Painter& painter,
                         const Placement& placement) {
    Raster& raster = rasterFor(rasters, placement.matrix);
    const Matrix& shown = placement.matrix;
    Matrix matrix = shown * raster.toDrawing();
    if (isUpright(shown) && RasterSet::sameScale(raster.scale(), std::abs(shown.a)) &&
        RasterSet::sameScale(raster.scale(), std::abs(shown.d))) {
        matrix = {.a = std::copysign(1.0, shown.a),
                  .d = std::copysign(1.0, shown.d),
                  .tx = nearestPixel(matrix.tx),
                  .ty = nearestPixel(matrix.ty)};
    }
    drawTiles(raster, picture, raster.extent(), painter, {matrix, placement.color, placement.clip});
}

void Renderer::drawSlice(const stage::PictureShape& shape, const Painter& painter,
                         const Placement& placement) {
    Raster& raster = rasterFor(rastersOf(*shape.picture), placement.matrix);
    const Matrix& shown = placement.matrix;
    Rect source = raster.toDrawing().inverse()(shape.source);
    Rect target = shape.target;
    if (isUpright(shown) && RasterSet::sameScale(raster.scale(), std::abs(shown.a))) {
        if (!snapped(source).empty()) source = snapped(source);
        target = shown.inverse()(snapped(shown(target)));
    }
    if (source.empty() || target.empty()) return;
    drawTiles(raster, shape.picture, source, painter,
              {shown * stretching(source, target), placement.color, placement.clip});
}

void Renderer::drawTiles(Raster& raster, const stage::Picture* picture, const Rect& part,
                         const Painter& painter, const Placement& placement) {
    const Matrix toRaster = placement.matrix.inverse();
    const Rect inView = toRaster(placement.clip).intersected(part);
    if (inView.empty()) return;
    if (pass_ == Pass::Plan) {
        if (picture == nullptr) {
            // Texts are painted as they are drawn, but what they keep must not be taken for pictures.
            raster.missingUnder(inView, *atlas_);
            return;
        }
        noteLack(raster, *picture, inView);
        if (isLarge(raster))
            nearby_.push_back(
                {picture, raster.scale(), toRaster(placement.clip.inset(-lookAhead)).intersected(part)});
        return;
    }
    batch_.use(atlas_->texture(), blending_);
    raster.forEachTile(inView, *atlas_, painter, [&](const Raster::Tile& tile) {
        const Rect pixels = toRect(tile.pixels);
        const Rect piece = pixels.intersected(part);
        if (piece.empty()) return;
        const Point slotCorner{pixels.x - 1, pixels.y - 1};
        const auto texelOf = [&](Point corner) { return atlas_->texel(tile.slot, corner - slotCorner); };
        batch_.add(quadOf(cornersOf(piece), placement.matrix, texelOf), placement.color, placement.clip);
    });
}

void Renderer::noteLack(Raster& raster, const stage::Picture& picture, const Rect& area) {
    for (const SDL_Rect& span : raster.missingUnder(area, *atlas_)) {
        // A picture shown twice at one scale is painted once.
        const auto known = std::ranges::find_if(lacks_, [&](const Lack& lack) {
            return lack.picture == &picture && lack.span.y == span.y && lack.raster.scale() == raster.scale();
        });
        if (known == lacks_.end()) {
            lacks_.push_back({&picture, raster, span});
        } else {
            SDL_UnionRect(&known->span, &span, &known->span);
        }
    }
}

Renderer::Bundles Renderer::shareOut() {
    // What a picture costs to paint goes mostly with its area, so a wide row is shared out a few tiles at a
    // time. But painting any part of a row of a large picture goes through all of that row's outlines,
    // wherever they lie: its pieces are wider, and each costs about as much as two small ones.
    Bundles shared;
    std::map<const stage::Picture*, std::vector<std::size_t>> piecesOf;
    std::vector<const stage::Picture*> order;
    for (const Lack& lack : std::exchange(lacks_, {})) {
        const int perJob = isLarge(lack.raster) ? tilesPerLargeJob : tilesPerJob;
        for (int column = lack.span.x; column < lack.span.x + lack.span.w; column += perJob) {
            const int width = std::min(perJob, lack.span.x + lack.span.w - column);
            auto& same = piecesOf[lack.picture];
            if (same.empty()) order.push_back(lack.picture);
            same.push_back(shared.pieces.size());
            shared.pieces.push_back({lack.picture, lack.raster, {column, lack.span.y, width, 1}});
        }
    }
    // Each painter of a picture needs a parse of its own: only a few paint the same picture at once.
    for (const stage::Picture* picture : order) {
        const std::vector<std::size_t>& same = piecesOf[picture];
        const std::size_t count = std::min(same.size(), paintersPerPicture);
        for (std::size_t bundle = 0; bundle < count; ++bundle) {
            shared.bundles.emplace_back(
                same.begin() + static_cast<std::ptrdiff_t>(same.size() * bundle / count),
                same.begin() + static_cast<std::ptrdiff_t>(same.size() * (bundle + 1) / count));
        }
    }
    // The longest first, so that none is left to start alone at the end.
    std::ranges::stable_sort(
        shared.bundles, std::greater{},
        [&shared](const std::vector<std::size_t>& bundle) { return shared.tilesIn(bundle); });
    return shared;
}

int Renderer::Bundles::tilesIn(const std::vector<std::size_t>& bundle) const {
    int tiles = 0;
    for (const std::size_t piece : bundle) tiles += pieces[piece].span.w;
    return tiles;
}

void Renderer::paintLacks() {
    if (lacks_.empty()) return;
    const Bundles shared = shareOut();
    const auto& [pieces, bundles] = shared;
    std::vector<std::optional<Canvas>> canvases(pieces.size());
    for (std::size_t first = 0; first < bundles.size();) {
        std::size_t end = first;
        for (double pixels = 0; end < bundles.size() && (end == first || pixels < paintedAtOnce); ++end)
            pixels += shared.tilesIn(bundles[end]) * tilePixels;
        std::vector<std::exception_ptr> failures(end - first);
        crew_.run(end - first, [&](std::size_t index, int /*worker*/) {
            try {
                const std::vector<std::size_t>& bundle = bundles[first + index];
                parses_.lend(*pieces[bundle.front()].picture, [&](const Svg& svg) {
                    for (const std::size_t piece : bundle) {
                        const Lack& lack = pieces[piece];
                        canvases[piece] =
                            lack.raster.painted(lack.span, [&svg](cairo_t* context) { svg.paint(context); });
                    }
                });
            } catch (...) {
                failures[index] = std::current_exception();
            }
        });
        for (const std::exception_ptr& failure : failures) {
            if (failure) std::rethrow_exception(failure);
        }
        for (std::size_t bundle = first; bundle < end; ++bundle) {
            for (const std::size_t piece : bundles[bundle]) {
                const Lack& lack = pieces[piece];
                rastersOf(*lack.picture)
                    .exactly(lack.raster.scale(), frame_)
                    .store(lack.span, *canvases[piece], *atlas_);
                canvases[piece].reset();
                ++paintings_;
            }
        }
        first = end;
    }
    // What the helpers freed stays in their own heaps unless it is given back.
    malloc_trim(0);
}

void Renderer::keepUpcoming(const std::vector<const stage::Picture*>& upcoming, double scale) {
    // Marked as used, tiles and all, before the frame needs room, so that neither a collection nor a full
    // atlas takes them back while they are upcoming.
    for (const stage::Picture* picture : upcoming) {
        Raster& raster = rastersOf(*picture).exactly(scale, frame_);
        raster.missingUnder(raster.extent(), *atlas_);
    }
}

void Renderer::prepare(const std::vector<const stage::Picture*>& upcoming, double scale) {
    finishPreparation();
    if (preparing_) return;
    // A row of each upcoming picture in turn, a few tiles' worth at a time. Kept since the frame began, only
    // what was never painted, or went while it was not upcoming, is painted aside.
    std::vector<Lack> pieces;
    double pixels = 0;
    for (const stage::Picture* picture : upcoming) {
        const Raster& raster = rastersOf(*picture).exactly(scale, frame_);
        const std::vector<SDL_Rect> rows = raster.missingIn(raster.extent(), *atlas_);
        if (rows.empty()) continue;
        const double area = rows.front().w * tilePixels;
        if (pixels + area > atlas_->spareArea()) continue;
        if (!pieces.empty() && pixels + area > preparedAtOnce) break;
        pieces.push_back({picture, raster, rows.front()});
        pixels += area;
    }
    // Else what the camera may show next: taken from the least recently used, as anything painted is.
    for (const Nearby& near : nearby_) {
        if (!pieces.empty()) break;
        const Raster& raster = rastersOf(*near.picture).exactly(near.scale, frame_);
        const std::vector<SDL_Rect> rows = raster.missingIn(near.area, *atlas_);
        if (!rows.empty()) pieces.push_back({near.picture, raster, rows.front()});
    }
    if (!pieces.empty()) prepare(std::move(pieces));
}

void Renderer::prepare(std::vector<Lack> pieces) {
    std::future<std::vector<Canvas>> canvases = std::async(std::launch::async, [this, pieces] {
        std::vector<Canvas> painted;
        painted.reserve(pieces.size());
        for (const Lack& piece : pieces) {
            painted.push_back(parses_.lend(*piece.picture, [&piece](const Svg& svg) {
                return piece.raster.painted(piece.span, [&svg](cairo_t* context) { svg.paint(context); });
            }));
        }
        // What the painting left free on this thread's own heap goes back at once.
        malloc_trim(0);
        return painted;
    });
    preparing_.emplace(std::move(pieces), std::move(canvases));
}

void Renderer::finishPreparation() {
    using namespace std::chrono_literals;
    if (!preparing_ || preparing_->canvases.wait_for(0s) != std::future_status::ready) return;
    std::vector<Canvas> canvases = preparing_->canvases.get();
    const std::vector<Lack> pieces = std::move(preparing_->pieces);
    preparing_.reset();
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        // Unless it was dropped meanwhile. Tiles that a frame painted in the meantime are not copied again.
        const Lack& piece = pieces[index];
        if (const auto known = pictures_.find(piece.picture->id); known != pictures_.end())
            known->second.exactly(piece.raster.scale(), frame_).store(piece.span, canvases[index], *atlas_);
    }
}

Raster& Renderer::rasterFor(RasterSet& rasters, const Matrix& matrix) const {
    const double scale = std::sqrt(
        std::max(matrix.a * matrix.a + matrix.b * matrix.b, matrix.c * matrix.c + matrix.d * matrix.d));
    return pace_ == Pace::Still ? rasters.exactly(scale, frame_) : rasters.near(scale, frame_);
}

RasterSet& Renderer::rastersOf(const stage::Picture& picture) {
    return pictures_.try_emplace(picture.id, picture.bounds).first->second;
}

Painter Renderer::painterOf(const stage::Picture& picture) {
    return [this, &picture](cairo_t* context) {
        ++paintings_;
        parses_.lend(picture, [context](const Svg& svg) { svg.paint(context); });
    };
}

}  // namespace velmora::desktop
