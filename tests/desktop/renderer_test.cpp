/*
 * Draws lists of pictures, fills, text and bitmaps on an Offscreen and checks the outcome pixel by
 * pixel or by the cost of the frame. The fixture writes small SVG files into a temporary folder
 * and loads them through its Art, so a test knows exactly which colours to expect. shoot returns
 * the pixels, while drawFrame reports draw calls, paintings and whether preparation is still going
 * on. Several tests reuse one Offscreen on purpose, because what it keeps between frames is what
 * they examine.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "desktop/offscreen.h"
#include "desktop/paint_masks.h"
#include "stage/shapes.h"
#include "support/paths.h"

namespace velmora::desktop {
namespace {

using stage::Color;
using stage::Matrix;
using stage::Rect;

constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t red = 0xff0000;
constexpr std::uint32_t blue = 0x0000ff;

// The alpha byte is masked off, so the result compares with the plain colours above. The
// coordinates are not checked and must lie inside the shot.
std::uint32_t colorAt(const stage::Bitmap& shot, int x, int y) {
    return shot.pixels[y * shot.width + x] & 0xffffff;
}

int countOf(const stage::Bitmap& shot, std::uint32_t color) {
    return static_cast<int>(
        std::ranges::count(shot.pixels, color, [](std::uint32_t pixel) { return pixel & 0xffffff; }));
}

class Rendering : public ::testing::Test {
protected:
    // A fresh number for each file keeps two drawings from sharing a name within the folder.
    const stage::Picture& drawing(const Rect& box, std::string_view body) {
        const std::string name = std::to_string(++drawings_);
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the picture is asked for.
        std::ofstream(folder.path() / (name + ".svg")) << fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{0} {1} {2} {3}" width="{2}" height="{3}">{4}</svg>)",
            box.x, box.y, box.width, box.height, body);
        return art.picture(name);
    }

    const stage::Picture& block(const Rect& box, std::uint32_t color) {
        // Six padded digits keep the colour valid: blue comes out as #0000ff, where unpadded hex
        // would give #ff.
        return drawing(box, fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="#{:06x}"/>)",
                                        box.x, box.y, box.width, box.height, color));
    }

    // Declared ahead of the Art, which is built from its path and must be destroyed before the
    // folder is.
    testing::TempDir folder;
    stage::Art art{folder.path()};
    stage::DrawList list;

private:
    int drawings_ = 0;
};

TEST_F(Rendering, PicturesAreSharpAtTheirAnchorInsideTheLetterbox) {
    // The stage is 800 x 480, so the scale is min(1800 / 800, 960 / 480) = 2, with bars of 100
    // pixels left and right. The anchor falls at 300.4, 200.2 and has to snap to 300, 200. The
    // block then spans x 280 to 319 and y 160 to 199; unsnapped, its blended edges would spoil the
    // exact count.
    list.picture(block({-10, -20, 20, 20}, red), Matrix::placing({100.2, 100.1}));
    list.fill(stage::Rect{-50, 200, 900, 10}, Color::rgb(blue));
    const stage::Bitmap shot = Offscreen({1800, 960}).shoot(list);

    EXPECT_EQ(countOf(shot, red), 40 * 40);
    EXPECT_EQ(colorAt(shot, 280, 160), red);
    EXPECT_EQ(colorAt(shot, 279, 160), black);
    // The bar reaches past the stage on both sides and is cut to it: 800 * 2 = 1600 pixels wide,
    // with none in the letterbox.
    EXPECT_EQ(countOf(shot, blue), 1600 * 20);
}

TEST_F(Rendering, TilesPiecesAndSlicesLeaveNoSeamsAtAnOddScale) {
    Offscreen screen({1110, 666});
    const stage::Picture& piece = block({0, 0, 410, 500}, red);
    // The scale is 1110 / 800 = 1.3875, so the shared edge at 402.7 lands at about pixel 558.7. A
    // gap or a doubly blended column there would leave pixels that are not pure red.
    for (const double x : {-7.3, 402.7}) list.picture(piece, Matrix::placing({x, -5.5}));
    EXPECT_EQ(countOf(screen.shoot(list), red), 1110 * 666);

    // Without this the red tiles from before would hide a seam between the slices.
    list.clear();
    stage::NineSlice(block({0, 0, 50, 50}, red), {17, 17}, stage::stageRect.inset(-3.3)).render(list);
    EXPECT_EQ(countOf(screen.shoot(list), red), 1110 * 666);
}

TEST_F(Rendering, ClippingTintAndFadingShareOneDrawCall) {
    const stage::Picture& white = block({-100, -100, 200, 200}, 0xffffff);
    const stage::TextBlock label{"Cash", {}, 100, 30};
    {
        // The clip ends with this scope, so the label, the fill and the faded picture are drawn
        // unclipped.
        stage::DrawList::Scope scope(list, {});
        scope.clipTo({190, 190, 30, 20});
        list.picture(white, Matrix::placing({200, 200}, 30), Color::rgb(red));
    }
    list.text(label);
    list.fill(stage::Rect{500, 100, 200, 200}, Color::rgb(blue));
    list.picture(white, Matrix::placing({600, 200}), Color::rgb(red, 0.2F));

    Offscreen screen({800, 480});
    // A clip, a turn, a tint, text, a plain fill and a fade must all fit in the same batch.
    EXPECT_EQ(screen.drawFrame(list).drawCalls, 1);
    const stage::Bitmap shot = screen.shoot(list);
    EXPECT_EQ(countOf(shot, red), 30 * 20);
    // A fifth of red over blue: 0.2 * 255 = 0x33 and 0.8 * 255 = 0xcc.
    EXPECT_EQ(colorAt(shot, 600, 200), 0x3300ccU);
}

TEST_F(Rendering, AFrameLargerThanTheAtlasIsStillRight) {
    constexpr int columns = 40;
    // Forty stage-sized pictures, each covering the one before except for a strip 5 pixels wide.
    // Sampling 2 pixels into a strip finds its own colour: column 3 is read at x = 17 and must be
    // 4.
    for (int column = 0; column < columns; ++column)
        list.picture(block(stage::stageRect, column + 1), Matrix::placing({column * 5.0, 0}));
    Offscreen screen({800, 480});
    // The second pass starts from whatever the first one left in the atlas, so stale or
    // overwritten places would show here.
    for (int pass = 0; pass < 2; ++pass) {
        const stage::Bitmap shot = screen.shoot(list);
        for (int column = 0; column < columns; ++column)
            EXPECT_EQ(colorAt(shot, column * 5 + 2, 400), column + 1U);
    }
}

TEST_F(Rendering, WhatIsPreparedAsideIsDrawnWholeAndPulsesAndTurnsWithoutBeingPaintedAgain) {
    const stage::Picture& coin = block({-20, -20, 40, 40}, red);
    // Taller than a row of tiles, so that it is prepared in more than one piece.
    const stage::Picture& pillar = block({-100, -230, 200, 460}, blue);
    Offscreen screen({800, 480});
    list.upcoming = {&coin, &pillar};
    // Painted aside while the frames go on, none of which paints it itself.
    Offscreen::FrameCost cost = screen.drawFrame(list);
    EXPECT_TRUE(cost.preparing);
    // The bound of 5000 turns preparation that does not finish into a failure instead of a hang.
    for (int frame = 0; frame < 5000 && cost.preparing; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        cost = screen.drawFrame(list);
        EXPECT_EQ(cost.paintings, 0);
    }
    // The zero counts below mean something only once preparation is over.
    ASSERT_FALSE(cost.preparing);

    list.clear();
    list.picture(pillar, Matrix::placing({400, 240}));
    EXPECT_EQ(screen.drawFrame(list).paintings, 0);
    const stage::Bitmap shot = screen.shoot(list);
    EXPECT_EQ(countOf(shot, blue), 200 * 460);
    // Opposite corners, x 300 to 499 and y 10 to 469, show that the separately prepared pieces
    // join up in the right places.
    EXPECT_EQ(colorAt(shot, 300, 10), blue);
    EXPECT_EQ(colorAt(shot, 499, 469), blue);

    for (int frame = 0; frame < 40; ++frame) {
        const double scale = 1 + 0.1 * std::sin(frame * 0.3);
        list.clear();
        // A new angle each frame, a scale between 0.9 and 1.1, and a mirrored picture on odd
        // frames: the painting already made has to serve for them all.
        list.picture(coin, Matrix::placing({200, 200}, frame, frame % 2 == 0 ? scale : -scale, scale));
        EXPECT_EQ(screen.drawFrame(list).paintings, 0) << frame;
    }
}

TEST_F(Rendering, WhatIsOutOfSightUnderAPanelIsKeptButNotForever) {
    const stage::Picture& coin = block({-20, -20, 40, 40}, red);
    // Small, since only the paintings count.
    Offscreen screen({160, 96});
    // Draws the same list for a number of frames and returns how many paintings they took
    // together. A null picture stands for frames that show nothing.
    const auto drawOnly = [this, &screen](const stage::Picture* shown, int frames) {
        list.clear();
        if (shown != nullptr) list.picture(*shown, Matrix::placing({200, 200}));
        int paintings = 0;
        for (int frame = 0; frame < frames; ++frame) paintings += screen.drawFrame(list).paintings;
        return paintings;
    };
    // Counted in frames, 60 a second, so a minute is 3600 of them. The loop does not wait, so real
    // time hardly passes.
    constexpr int aMinute = 60 * 60;
    // These calls build on one another: painted once, still kept after a minute unseen, and
    // painted anew after six more minutes. Drawing it in between starts its unseen time again.
    EXPECT_EQ(drawOnly(&coin, 1), 1);
    EXPECT_EQ(drawOnly(nullptr, aMinute), 0);
    EXPECT_EQ(drawOnly(&coin, 1), 0);
    EXPECT_EQ(drawOnly(nullptr, 6 * aMinute), 0);
    EXPECT_EQ(drawOnly(&coin, 1), 1);
}

TEST_F(Rendering, BitmapsShowTheirOwnLatestPixels) {
    stage::Bitmap video{1, 1, {0xff000000 | red}};
    // A copy with equal pixels, which must stay red when the other bitmap changes.
    const stage::Bitmap still = video;
    list.bitmap(video, {0, 0, 10, 10});
    list.bitmap(still, {20, 0, 10, 10});
    Offscreen screen({800, 480});
    EXPECT_EQ(countOf(screen.shoot(list), red), 200);
    // Changed in place, with the list left as it was: the list refers to the bitmap instead of
    // copying it, and the next shot has to pick up the new pixels.
    video.pixels[0] = 0xff000000 | blue;
    const stage::Bitmap shot = screen.shoot(list);
    EXPECT_EQ(colorAt(shot, 5, 5), blue);
    EXPECT_EQ(colorAt(shot, 25, 5), red);
}

TEST_F(Rendering, ABrokenPictureIsNamed) {
    const stage::Picture& broken = drawing({0, 0, 10, 10}, "<rect");
    list.picture(broken);
    // Adding the picture to the list does not throw; the error appears when it is to be drawn, and
    // names the file.
    EXPECT_THAT(
        [this] {
            Offscreen({80, 48}).shoot(list);
        },
        ::testing::ThrowsMessage<std::runtime_error>(::testing::HasSubstr(broken.file.string())));
}

TEST_F(Rendering, HitTestsFollowThePaint) {
    const stage::Picture& ring =
        drawing({-50, -50, 100, 100}, R"(<circle r="40" fill="none" stroke="red" stroke-width="10"/>)");
    // Comes before the questions below, which are about painted pixels rather than boxes. The ring
    // is painted from 35 to 45 units from its centre, so (-40, 0) hits, while the hole and the
    // box's corner, some 71 units out, do not.
    hitTestByPaint(art);
    EXPECT_TRUE(art.painted(ring, {-40, 0}));
    EXPECT_FALSE(art.painted(ring, {0, 0}));
    EXPECT_FALSE(art.painted(ring, {50, 50}));
}

}  // namespace
}  // namespace velmora::desktop
