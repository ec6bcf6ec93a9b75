/*
 * Shows cash, staff, notoriety and gold in a bar at the top and opens further panels from its
 * buttons. The values are read from the game state on each update, so nothing has to notify the
 * bar. While a dialogue line is on, the bar withdraws above the stage.
 */
#include "interface/panels/hud_bar.h"

#include "club/characters/kind.h"

namespace velmora::interface {
namespace {

using shell::Panel;
using stage::Point;
using stage::Rect;
using widgets::Tone;
namespace style = widgets::style;

// The bar's card reaches down to 62, so 200 up takes it wholly out of view.
constexpr Point away{0, -200};
constexpr Rect cashField{16, 12, 176, 36};
constexpr Rect notorietyField{248, 12, 150, 36};
constexpr Rect staffField{454, 12, 108, 36};
constexpr Rect goldField{618, 12, 96, 36};

}  // namespace

// The share of employee slots that are on the floor, as a rounded percentage; 100.0 keeps the
// division from dropping fractions before rounding.
double staffShare(const GameRoot& root) {
    return rounded(root.staffOnFloor * 100.0 / static_cast<double>(club::employeeSlots.size()));
}

HudBar::HudBar(GameRoot& root) : Page(root, "panell_1", away) {
    addPlate(widgets::Plate::Card, {-20, -20, 840, 82}).alpha = 0.92;
    cash_ = &addAmount("cashBoxx", cashField, "icons/cash");
    staff_ = &addAmount("staffBoxx", staffField, "icons/staff", style::label);
    gold_ = &addAmount("goldBoxx", goldField, "icons/gold", style::heading);

    Widget& fame = addGroup("notorietyBoxx");
    fame.addPlate(widgets::Plate::Well, notorietyField);
    // The gauge goes in before icon and number, so that both are drawn over it.
    notorietyBar_ = &fame.add<widgets::Gauge>("bar", root, Rect{276, 19, 112, 22}, widgets::color::pink);
    fame.addPicture("icons/notoriety", Point{262, 30}, 0.92);
    notoriety_ = &fame.addBoxedText("boxx", {284, 16, 100, 28}, style::label.sized(17));
    lockCode_ = &addText("lockCode", {620, 64, 170, 20}, style::note);

    // Pairs each button with the panel it opens; another entry here needs no change in update.
    ways_ = {{&addRoundButton("mc_0", {762, 32}, Tone::Pink, widgets::Icon::Menu), Panel::GameMenu},
             {&addPlus("plus_1", cashField), Panel::GetCash},
             {&addPlus("plus_3", staffField), Panel::StaffAtWork},
             {&addPlus("plus_5", notorietyField), Panel::Promotions}};
}

widgets::Button& HudBar::addPlus(std::string name, const Rect& field) {
    // The button's middle lies 16 beyond the field's right end: the cash field ends at 192, so its
    // plus stands at 208.
    auto& plus =
        addRoundButton(std::move(name), {field.right() + 16, 30}, Tone::Green, widgets::Icon::None, 44);
    plus.face().addPicture("icons/plus", Point{0, -2}, 0.55);
    return plus;
}

// The save timer is only ever lowered: 30 becomes 2, while 0.5 stays 0.5, so opening and closing
// panels cannot put a save off.
void HudBar::setUp() {
    root().pausedd = false;
    // Whatever was done in the panel just closed is saved soon.
    root().saveTimer = std::min(root().saveTimer, 2.0);
}

void HudBar::update() {
    restingPlace = root().dialOn != texts::Line::None ? away : Point{};
    const double notoriety = userVars()[key::notoriety];
    cash_->setNumber(userVars()[key::cash], "$ ");
    gold_->setNumber(userVars()[key::gold]);
    staff_->setNumber(staffShare(root()), "", "%");
    // The text never drops below 0 %, even when the stored value is negative.
    notoriety_->setNumber(rounded(std::max(notoriety, 0.0)), "", " %");
    notorietyBar_->setShare(notoriety / 100);
    lockCode_->setNumber(static_cast<int>(root().lockCode), "lockCode : ");
    lockCode_->visible = root().testing;

    for (const auto& [button, panel] : ways_) {
        if (!button->takePress()) continue;
        // The club is paused before the panel opens; a panel meant to leave it running clears the
        // flag in its own setUp, as EmployeeCard does.
        root().pausedd = true;
        open(panel);
    }
}

}  // namespace velmora::interface
