/*
 * Fills a sheet either with the whole club scene at one item level or with a grid of the club's
 * separate pictures. The scene pages write the level into the sheet's record before the scene
 * shows it, then take the sheet's area from the scene's limits. The picture page walks two tables
 * of names, gives each picture the next free cell, and sets the final height once it knows how
 * many cells were used.
 */
#include <fmt/format.h>

#include "club/scene/pictures.h"
#include "club/scene/scene.h"
#include "sheets/sheet.h"

namespace velmora::sheets {
namespace {

using stage::Rect;

void layOutClub(Sheet& sheet, int level) {
    shell::Record& userVars = sheet.userVars();
    // One level goes to each item, and this has to come before showLevels, which works from the
    // record it is handed.
    for (const shell::Item item : shell::allItems) userVars[key::level(item)] = level;
    auto& scene = sheet.add<club::Scene>("", sheet.root());
    scene.showLevels(userVars);
    sheet.area = scene.limits();
    sheet.resolution = 0.75;
}

/// Every picture of the club's furniture and props, each at its levels.
struct Row {
    const char* stem;
    int count;
};

constexpr std::array pictureRows{
    Row{"safe", 3},           Row{"locker", 3},    Row{"cabin", 3},     Row{"urinal", 3},
    Row{"dressing_table", 3}, Row{"stage_set", 3}, Row{"table_set", 3}, Row{"bar", 3},
    Row{"back_bar", 3},       Row{"facade", 3},    Row{"parking", 3},   Row{"billboard", 2},
    Row{"dumpster_lid", 3},
};

constexpr std::array singles{
    "desk",           "binder",      "fridge",      "sofa",           "stock",       "basins",
    "speakers",       "trophies",    "dj_desk",     "palm",           "kegs",        "rope",
    "construction",   "bar_sign",    "cat",         "cat_eyelids",    "dumpster",    "smoke_machine",
    "smoke",          "glint",       "puddle",      "dropped_bottle", "bar_bottle",  "empties_4",
    "junk",           "bubble_love", "bubble_kiss", "bubble_tip",     "bubble_wink", "bubble_angry",
    "bubble_disgust", "star",        "cash_note"};

}  // namespace

void layOutClubLevel1(Sheet& sheet) {
    layOutClub(sheet, 1);
}

void layOutClubLevel3(Sheet& sheet) {
    layOutClub(sheet, shell::topItemLevel);
}

void layOutClubPictures(Sheet& sheet) {
    constexpr double cell = 190;
    constexpr int columns = 6;
    // The height here is provisional; the last line of the function replaces it.
    sheet.area = {0, 0, cell * columns, cell * 10};
    stage::Art& art = sheet.root().art;
    int index = 0;
    const auto place = [&](const std::string& name) {
        const int column = index % columns;
        const int row = index / columns;
        // Cells fill from left to right, with 8 pixels free on each side: index 8 is column 2, row
        // 1, so its box starts at (388, 198) and is 174 square.
        const Rect box{cell * column + 8.0, cell * row + 8.0, cell - 16.0, cell - 16.0};
        sheet.add<stage::Fill>("", box, widgets::color::night);
        sheet.add<stage::Image>("", club::clubPicture(art, name)).fitInto(box);
        ++index;
    };
    for (const Row& row : pictureRows) {
        for (int level : oneTo(row.count)) place(fmt::format("{}_{}", row.stem, level));
    }
    for (const char* name : singles) place(name);
    // Rounds up so that a part-filled last row still counts: 38 levelled pictures and 33 singles
    // make 71, and (71 + 5) / 6 gives 12 rows.
    const int rows = (index + columns - 1) / columns;
    sheet.area.height = cell * rows;
}

}  // namespace velmora::sheets
