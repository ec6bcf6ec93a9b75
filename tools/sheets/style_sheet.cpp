/*
 * Lays out a single page that shows the game's look: people, tables, icons and colours on the
 * left, a piece of the club and a sample panel on the right. Each section places itself at fixed
 * coordinates and hands nothing to the next, so a change of size in one has to be checked by hand
 * against its neighbours and the sheet's area.
 */
#include "club/scene/pictures.h"
#include "club/scene/scene.h"
#include "sheets/sheet.h"
#include "widgets/button.h"

namespace velmora::sheets {
namespace {

using namespace widgets;
using stage::Point;
using stage::Rect;

// The numbers are head, clothes and skin, in that order.
constexpr Look dancer{Build::Woman, 1, 16, 2};
constexpr Look bouncer{Build::Bouncer, 1, 3, 3};
constexpr Look client{Build::Man, 2, 1, 1};

void addPeople(Sheet& sheet) {
    constexpr double scale = 2.4;
    sheet.addHeading({20, 14}, "People");
    sheet.addFigure({140, 400}, dancer, Motion::Pose, Facing::Front, 1, scale);
    sheet.addFigure({345, 400}, bouncer, Motion::Stand, Facing::Front, 1, scale);
    sheet.addFigure({520, 400}, client, Motion::Wave, Facing::Front, 1, scale);
}

void addRoom(Sheet& sheet) {
    constexpr Rect window{660, 46, 520, 370};
    sheet.addHeading({window.x, 14}, "A corner of a room");
    Widget& view = sheet.addGroup("");
    // The mask belongs to a group around the scene, so the window stays put while the scene is
    // moved behind it.
    view.mask = window;
    auto& scene = view.add<club::Scene>("", sheet.root());
    scene.showLevels(sheet.userVars());
    // Subtracting the pole's own position brings the pole to a chosen point: the window's centre
    // (920, 231) plus 70 down, which is (920, 301).
    scene.moveTo(window.centre() + Point{0, 70} - scene.positionOf(club::Scene::centrePoleId));
}

void addTables(Sheet& sheet) {
    sheet.addHeading({20, 430}, "Shabby, decent, lavish");
    for (int level = 1; level <= shell::topItemLevel; ++level) {
        const auto& table = club::itemPicture(sheet.root().art, shell::Item::Table1, level);
        // Each picture is fitted into a box 190 wide, with 15 between boxes: level 2 starts at x =
        // 225.
        sheet.add<stage::Image>("", table).fitInto({20 + 205.0 * (level - 1), 462, 190, 160});
    }
}

void addIcons(Sheet& sheet) {
    sheet.addHeading({20, 634}, "Icons");
    Point at{46, 696};
    // Twelve icons at steps of 51 put the last at x = 607, still left of the right-hand column at
    // 660.
    for (const Icon icon :
         {Icon::Safe, Icon::Office, Icon::Binder, Icon::Trophy, Icon::Construction, Icon::Dance, Icon::Flirt,
          Icon::Serve, Icon::Guard, Icon::Liquor, Icon::Clean, Icon::Outfit}) {
        sheet.addPicture(pictureOf(icon), at);
        at.x += 51;
    }
}

void addPalette(Sheet& sheet) {
    // Ten swatches at steps of 61 end at x = 625; a further one would run to 686, into the panel.
    Rect swatch{20, 738, 56, 30};
    for (const stage::Color paint : {color::ink, color::night, color::velvet, color::paper, color::lilac,
                                     color::pink, color::cyan, color::gold, color::green, color::red}) {
        sheet.add<stage::Fill>("", swatch, paint);
        swatch.x += 61;
    }
}

void addPanel(Sheet& sheet) {
    sheet.addPlate(Plate::Panel, {660, 446, 520, 330});
    // The ribbon comes after the panel because it overlaps the top edge, starting 18 above it.
    // Both are centred on x = 920.
    sheet.addPlate(Plate::Ribbon, {780, 428, 280, 50});
    sheet.addText("", {820, 432, 200, 38}, style::title, "A PANEL");
    sheet.addPlate(Plate::Card, {692, 498, 456, 176});
    sheet.addPicture("portraits/boss", Point{785, 668}, 0.95);
    sheet.addText("", {870, 508, 264, 90}, style::body,
                  "Dim rooms, bright people, and light from the upper left.");
    sheet.addAmount("", {910, 612, 190, 40}, "icons/cash").setText("$ 2500");
    sheet.addRoundButton("", {724, 718}, Tone::Violet, Icon::Back);
    sheet.addButton("", {770, 690, 180, 56}, Tone::Pink, Icon::Upgrade, "Upgrade");
    sheet.addButton("", {966, 690, 180, 56}, Tone::Green, Icon::Yes, "Buy");
}

}  // namespace

void layOutStyleSheet(Sheet& sheet) {
    // The panel reaches furthest, to (1180, 776), so this size leaves a margin of 20 on the right
    // and 14 below.
    sheet.area = {0, 0, 1200, 790};
    sheet.resolution = 1.5;
    addPeople(sheet);
    addRoom(sheet);
    addTables(sheet);
    addIcons(sheet);
    addPalette(sheet);
    addPanel(sheet);
}

}  // namespace velmora::sheets
