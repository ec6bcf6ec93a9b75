/*
 * Lays out a sheet of chosen animation frames, grouped in titled strips that flow from left to
 * right and wrap into rows. The table in strips() decides what is shown and in which order;
 * layOutAnimations walks it with a running position, and addFrame draws each figure at its feet
 * with its furniture and frame number. The sheet's height is known only after the last strip is
 * placed, so its area is set at the end.
 */
#include "club/scene/pictures.h"
#include "sheets/sheet.h"

namespace velmora::sheets {
namespace {

using namespace widgets;
using enum Motion;
using enum Facing;

constexpr double margin = 20;
constexpr double width = 2200;

/// Some frames of one motion, side by side.
struct Strip {
    const char* title;
    Look look;
    Motion motion;
    Facing facing;
    // Frame numbers of the motion, not a count: they may skip, and each is both drawn and printed
    // as its label.
    std::vector<int> frames;
    // Used where an entry gives no width; wide poses ask for more, such as 140 for the knock-out.
    double cellWidth = 88;
};

constexpr Look dancer{Build::Woman, 1, 7, 1};
constexpr Look otherDancer{Build::Woman, 4, 14, 3};
constexpr Look barmaid{Build::Woman, 10, 42, 2};
constexpr Look bouncer{Build::Bouncer, 1, 1, 3};
constexpr Look busboy{Build::Man, 18, 18, 1};
constexpr Look client{Build::Man, 2, 1, 1};
constexpr Look rowdy{Build::Man, 5, 5, 2};

// The order here is the order on the sheet, so a strip added or widened can shift all those after
// it.
std::vector<Strip> strips() {
    return {
        {"Walk", dancer, Walk, Front, {1, 3, 5, 7, 9, 13}, 70},
        {"Walk, away", dancer, Walk, Back, {1, 5, 9, 13}, 70},
        {"Walk", bouncer, Walk, Front, {1, 5, 9, 13}},
        {"Walk, away", bouncer, Walk, Back, {1, 5, 9}},
        {"Walk", bossLook, Walk, Front, {1, 5, 9, 13}, 70},
        {"Walk, away", officerLook, Walk, Back, {1, 5, 9, 13}, 70},
        {"Spins and sways", dancer, PoleDance, Front, {10, 21, 36, 42, 72, 84}, 104},
        {"The chorus line", dancer, PoleDance, Front, {141, 148, 165, 173}, 104},
        {"Up and over", dancer, PoleDance, Front, {234, 254, 265, 315, 362, 422, 490, 548}, 124},
        {"At the barre", otherDancer, PoleDance, Back, {14, 30, 61, 146, 172, 246}, 112},
        {"Feats of strength", otherDancer, PoleDance, Back, {295, 316, 390, 460, 474, 486, 599}, 128},
        {"Disco", otherDancer, PoleDance, Back, {626, 651, 666, 680, 702}, 104},
        {"Serve", barmaid, Serve, Front, {1, 9, 17, 24, 33, 40}, 76},
        {"The trick", barmaid, Serve, Front, {46, 70, 75, 82, 86, 94, 110}},
        {"Serve, away", barmaid, Serve, Back, {9, 17, 33, 78}, 76},
        {"Clear a table", busboy, ClearTable, Front, {1, 8}, 100},
        {"Mop", busboy, Mop, Back, {2, 6, 9}},
        {"Pick up", busboy, PickUp, Back, {5, 13}},
        {"Carry", busboy, CarryCrate, Front, {1, 9}},
        {"Carry, away", busboy, CarryCrate, Back, {1, 9}},
        {"The trash", busboy, CarryTrash, Front, {1, 9}, 100},
        {"Mix", djLook, MixRecords, Front, {1, 6, 51}},
        {"Tip", client, Sit, Front, {1, 63, 96, 106}},
        {"Tip, away", client, Sit, Back, {1, 63, 96}},
        {"Urinal", client, Urinal, Back, {1, 40}},
        {"Pester", rowdy, Harass, Front, {1, 26, 33, 52}, 104},
        {"Pester, away", rowdy, Harass, Back, {1, 26}, 104},
        {"Brawl", rowdy, Fight, Front, {1, 31, 43, 58, 65, 97}, 96},
        {"Brawl, away", client, Fight, Back, {1, 65, 96}, 104},
        {"Slap", bouncer, Slap, Back, {11, 19, 23}, 116},
        {"Hurt", rowdy, Hurt, Front, {3, 13, 21}, 96},
        {"Knock-out", rowdy, Hurt, Front, {68, 87, 120}, 140},
        {"Wave", celebrityLook, Wave, Front, {1, 8}},
        {"Groove", celebrityOnStageLook, Groove, Front, {1, 21}},
        {"Cheer", bossLook, Cheer, Front, {5, 14}},
        {"Shock", bossLook, Shocked, Front, {1}},
        {"Anger", managerLook, Angry, Front, {1}},
        {"Shrug", bossLook, Shrug, Front, {1}, 100},
        {"Gloom", bossLook, Sad, Front, {1}},
        {"Point", bossLook, Motion::Point, Front, {1}, 100},
        {"Swoon", bossLook, Swoon, Front, {1}, 100},
    };
}

// The point is where the figure stands, and the furniture is placed at the same point, so the two
// line up without offsets of their own.
void addFrame(Sheet& sheet, const Strip& strip, int frame, stage::Point feet) {
    const auto furnish = [&](std::string_view name) {
        sheet.add<stage::Image>("", club::clubPicture(sheet.root().art, name), feet);
    };
    if (strip.motion == PoleDance) furnish("pole_2");
    if (strip.motion == Sit) furnish(strip.facing == Front ? "chair_front_2" : "chair_away_2");
    sheet.addFigure(feet, strip.look, strip.motion, strip.facing, frame);
    // The chair seen from behind comes in two parts, with the sitter added between them; adding
    // this one earlier would change which covers which.
    if (strip.motion == Sit && strip.facing == Back) furnish("chair_back_2");
    sheet.addText("", stage::Rect::around(feet + stage::Point{0, 24}, 60, 20), style::note,
                  std::to_string(frame));
}

}  // namespace

void layOutAnimations(Sheet& sheet) {
    constexpr double rowHeight = 244;
    // Feet stand this far below the row's top. The label's point is 24 lower, at 228, which stays
    // within the row height of 244.
    constexpr double floorLine = 204;
    stage::Point at{margin, margin};
    for (const Strip& strip : strips()) {
        const double length = strip.cellWidth * static_cast<double>(strip.frames.size());
        // A strip is never split, so its whole length is tested before any frame is drawn. The
        // first six strips end at 1996 and leave x at 2016; the seventh needs 6 × 104 = 624,
        // passes 2180 and starts the next row at y 264. A strip longer than 2160 would overrun
        // even a fresh row.
        if (at.x + length > width - margin) at = {margin, at.y + rowHeight};
        sheet.addHeading(at, strip.title);
        for (const int frame : strip.frames) {
            // Centres the figure in its cell: in one 88 wide the feet stand 44 from its left edge.
            addFrame(sheet, strip, frame, at + stage::Point{strip.cellWidth / 2, floorLine});
            at.x += strip.cellWidth;
        }
        // The gap between neighbouring strips.
        at.x += margin;
    }
    sheet.area = {0, 0, width, at.y + rowHeight + margin};
}

}  // namespace velmora::sheets
