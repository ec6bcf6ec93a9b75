/*
 * Supplies what pages about staff are built from: looks read out of the user record, a level
 * badge, a spotlit figure, a sliding line and a base page. The base page draws the common part in
 * its constructor. A derived page must call `addChoice` before it asks `cancelled`, because the
 * cancel button is null until then.
 */
#include "interface/panels/staff_parts.h"

#include "club/panel_slot.h"
#include "texts/upper_case.h"
#include "widgets/labels.h"

namespace velmora::interface {
namespace {

using stage::Point;
using texts::Text;
using widgets::Icon;
using widgets::Tone;
namespace style = widgets::style;

widgets::Look lookFrom(const shell::Record& userVars, shell::StaffType type, shell::Key head,
                       shell::Key clothes, shell::Key skin) {
    const auto number = [&userVars](shell::Key entry) { return userVars.index(entry, 1, 99); };
    return {widgets::buildOfStaff(static_cast<int>(type)), number(head), number(clothes), number(skin)};
}

}  // namespace

widgets::Look lookOf(const shell::Record& userVars, shell::Row row) {
    return lookFrom(userVars, row.type, key::staffHead(row), key::staffClothes(row), key::staffSkin(row));
}

widgets::Look candidateLookOf(const shell::Record& userVars, shell::Row row) {
    return lookFrom(userVars, row.type, key::newStaffHead(row), key::newStaffClothes(row),
                    key::newStaffSkin(row));
}

// Relies on the role texts following `Boss` in the order of the staff types: a type of value 1
// gets the text right after it.
Text roleOf(shell::StaffType type) {
    return Text::Boss + static_cast<int>(type);
}

// One frame more than the top level, because level 0 needs one too and stands on frame 1.
LevelBadge::LevelBadge(GameRoot& root, Point centre, double scale) : Widget(root, shell::topStaffLevel + 1) {
    moveTo(centre);
    setScale(scale);
    addPicture("icons/star");
    number_ = &addText("txx", stage::Rect::around({0, 3}, 28, 22), style::label.sized(16));
}

void LevelBadge::show(int level) {
    gotoAndStop(level + 1);
    number_->setNumber(level);
}

widgets::Figure& addSpotlitFigure(widgets::Widget& parent, std::string name, Point feet,
                                  const widgets::Look& look, widgets::Motion motion, double scale) {
    // Added before the figure so that it lies beneath. At the default scale of 2.3 the light is
    // drawn at about 1.1.
    parent.addPicture("ui/spotlight", feet, scale / 2.1);
    auto& figure = parent.add<widgets::Figure>(std::move(name), parent.root().art, look, motion);
    figure.moveTo(feet);
    figure.setScale(scale);
    return figure;
}

void slideIn(stage::Node& line, double restingX, double share, const stage::Rect& window) {
    stage::ease(line.x, restingX, share);
    // The mask is in the line's own coordinates, so the line's position is taken off the window.
    // This has to follow the easing: with the line at 500, a window that starts at 72 starts at
    // -428.
    line.mask = window.moved(Point{} - line.position());
}

EmployeePanel::EmployeePanel(GameRoot& root, std::string symbol, Point slideFrom, std::string_view title,
                             widgets::Motion motion)
    : Page(root, std::move(symbol), slideFrom), row_(root.staffRow()) {
    addFrame(frameBox, title);
    figure_ = &addSpotlitFigure(*this, "persoBoxx", feet, lookOf(userVars(), row_), motion);
    back_ = &addBackButton(frameBox);
    add<widgets::StaffTypeIcon>("iconn", root, row_.type, Point{column.x + 30, column.y + 32}, 60);
    addText("txx_1", {column.x + 70, column.y, 220, 38}, style::title.sized(28).aligned(stage::Align::Left),
            texts::upperCase(shell::nameOf(root, row_)));
    addText("txx_2", {column.x + 70, column.y + 38, 220, 24},
            style::heading.sized(17).aligned(stage::Align::Left), upper(roleOf(row_.type)));
}

void EmployeePanel::addChoice() {
    cancel_ = &addButton("mc_1", {column.x, 374, 170, 58}, Tone::Red, Icon::No, tx(Text::No));
    // 170 + 14 + 186 fills the column's width of 370.
    confirm_ = &addButton("mc_2", {column.x + 184, 374, 186, 58}, Tone::Green, Icon::Yes, tx(Text::Yes));
}

bool EmployeePanel::cancelled() {
    // Both buttons are asked on each call; a plain `||` between the two calls would skip the
    // second when the first was pressed.
    const bool back = back_->takePress();
    return cancel_->takePress() || back;
}

void EmployeePanel::leave() {
    // Reading the flag also clears it, so a later visit leads back to the roster unless the flag
    // is set again.
    if (std::exchange(root().fromShortCutStaff, false)) {
        club::closePanel(root());
    } else {
        open(shell::Panel::Roster);
    }
}

}  // namespace velmora::interface
