/*
 * Draws the heads and clothes that exist for each of three builds, as numbered grids one below the
 * other. Each grid returns the y at which it ends, and that value is passed on as the start of the
 * next block, so the builds have to be laid out in order. The sheet's area comes last, because its
 * height depends on the final bottom edge.
 */
#include "sheets/sheet.h"
#include "widgets/figure/portrait.h"

namespace velmora::sheets {
namespace {

using namespace widgets;

constexpr double margin = 20;
constexpr double cellWidth = 90;
constexpr std::size_t columns = 13;

// Tries 1 to streetClothes inclusive, for heads as well as clothes. The result is in ascending
// order and may have gaps, which the grid closes up.
std::vector<int> numbersWhere(bool (*exists)(Build, int), Build build) {
    std::vector<int> numbers;
    for (int number = 1; number <= streetClothes; ++number) {
        if (exists(build, number)) numbers.push_back(number);
    }
    return numbers;
}

/// Lays numbered cells out in rows from `top` down, and gives where they end.
double addGrid(Sheet& sheet, double top, double height, const std::vector<int>& numbers, auto fill) {
    stage::Rect cell;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::size_t row = i / columns;
        // With 13 columns, i = 14 falls in row 1, column 1, so its cell starts at x = 110.
        cell = {margin + static_cast<double>(i % columns) * cellWidth,
                top + static_cast<double>(row) * height, cellWidth, height};
        fill(numbers[i], cell);
        // The number takes the lowest 20 pixels of the cell, so whatever fill draws should end
        // above them.
        sheet.addText("", {cell.x, cell.bottom() - 20, cell.width, 20}, style::note,
                      std::to_string(numbers[i]));
    }
    return cell.bottom();
}

// Gives a skin from 1 to skinCount, and the same one each time for the same number.
int someSkin(int number) {
    return 1 + number % skinCount;
}

/// The named characters in their own heads; anybody else in any.
Look wearing(Build build, int clothes) {
    // Both build and clothes must match, and the first match wins.
    for (const Look& named : {bossLook, managerLook, officerLook, djLook, celebrityLook, celebrityOnStageLook,
                              Look{Build::Woman, 18, 52, 1}}) {
        if (named.build == build && named.clothes == clothes) return named;
    }
    // The head shares the clothes' number if the build has such a head. Otherwise, and for 17 in
    // any case, it is one of 1 to 5: clothes 17 give 1 + 17 % 5 = 3.
    return {build, hasHead(build, clothes) && clothes != 17 ? clothes : 1 + clothes % 5, clothes,
            someSkin(clothes)};
}

double addBuild(Sheet& sheet, double top, Build build, std::string_view title) {
    sheet.addHeading({margin, top}, title);
    // The 28 added to top is the height of the heading's box. From here on top is the end of the
    // heads, where the clothes begin.
    top = addGrid(sheet, top + 28, 104, numbersWhere(hasHead, build), [&](int head, const stage::Rect& cell) {
        const stage::Rect box{cell.x + 3, cell.y, cell.width - 6, cell.width - 6};
        sheet.addPlate(Plate::Well, box);
        sheet.add<Portrait>("", sheet.root().art, Look{build, head, streetClothes, someSkin(head)},
                            box.inset(3));
    });
    return addGrid(sheet, top, 178, numbersWhere(hasClothes, build),
                   [&](int clothes, const stage::Rect& cell) {
                       const stage::Point feet{cell.centre().x, cell.bottom() - 26};
                       // The back view goes in first, smaller, higher and to the right, so that
                       // the front view added next stands before it.
                       sheet.addFigure(feet + stage::Point{24, -8}, wearing(build, clothes), Motion::Stand,
                                       Facing::Back, 1, 0.8);
                       sheet.addFigure(feet - stage::Point{12, 0}, wearing(build, clothes), Motion::Stand);
                   });
}

}  // namespace

void layOutLooks(Sheet& sheet) {
    double bottom = addBuild(sheet, margin, Build::Woman, "Women: heads and clothes");
    bottom = addBuild(sheet, bottom + margin, Build::Man, "Men: heads and clothes");
    bottom = addBuild(sheet, bottom + margin, Build::Bouncer, "Bouncers: heads and clothes");
    double x = 700;
    for (const char* bust : {"portraits/boss", "portraits/celebrity", "portraits/officer"}) {
        // The busts hang from the end of the last grid, so they move with it when looks are added.
        sheet.addPicture(bust, stage::Point{x, bottom - 60}, 1.2);
        x += 195;
    }
    sheet.area = {0, 0, 2 * margin + columns * cellWidth, bottom + margin};
    sheet.resolution = 1.5;
}

}  // namespace velmora::sheets
