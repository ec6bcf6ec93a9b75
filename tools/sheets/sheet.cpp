/*
 * Gives the layout pages their shared helpers for headings and posed figures, and writes the
 * finished sheet to a PNG.
 */
#include "sheets/sheet.h"

#include "desktop/offscreen.h"

namespace velmora::sheets {

void Sheet::addHeading(stage::Point topLeft, std::string_view text) {
    addText("", {topLeft.x, topLeft.y, 480, 28}, widgets::style::heading.aligned(stage::Align::Left), text);
}

widgets::Figure& Sheet::addFigure(stage::Point feet, const widgets::Look& look, widgets::Motion motion,
                                  widgets::Facing facing, double frame, double scale) {
    // The shadow is added before the figure so that it lies beneath, and shares its feet and
    // scale.
    addPicture("people/props/shadow", feet, scale);
    auto& figure = add<widgets::Figure>("", root().art, look, motion, facing);
    figure.moveTo(feet);
    figure.setScale(scale);
    figure.hold(frame);
    return figure;
}

void Sheet::save(const std::filesystem::path& file) const {
    stage::DrawList list;
    list.clear(area);
    // The panel colour has to be down before the widgets are rendered over it.
    list.fill(area, widgets::color::panel);
    render(list);
    // An area of 1200 by 790 at resolution 1.5 gives a file of 1800 by 1185 pixels; fractions are
    // cut off.
    desktop::Offscreen(
        {static_cast<int>(area.width * resolution), static_cast<int>(area.height * resolution)})
        .savePng(list, file, area);
}

}  // namespace velmora::sheets
