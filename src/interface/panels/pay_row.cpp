/*
 * Shared parts of the money panels: a payable row, a red flash, the cash field, the tutorial arrow
 * and the switch that ends construction mode. A row works out its whole layout from the box it is
 * given, then changes only its look through show(). The flash runs on its widget frames, resting
 * on the first until flare() sends it to the second. The arrow keeps no state, so its owner passes
 * the frame count on each call.
 */
#include "interface/panels/pay_row.h"

#include <numbers>

#include "stage/stage.h"
#include "widgets/button.h"

namespace velmora::interface {
namespace {

using stage::Point;
using stage::Rect;
using widgets::Plate;
using widgets::Tone;
namespace color = widgets::color;
namespace style = widgets::style;

// Must stay above 2, since frameScript() divides by this less 2.
constexpr int blinkFrames = 18;

}  // namespace

PayRow::PayRow(GameRoot& root, const Rect& box, std::string_view picture) : Widget(root, Alarming) {
    moveTo({box.x, box.y});
    const Rect area{0, 0, box.width, box.height};
    // Both plates cover the same area, and show() makes one of them visible at a time.
    calm_ = &addPlate(Plate::Card, area);
    auto& alarmed = addPlate(Plate::Card, area);
    alarmed.tint = stage::Color::rgb(0xff8c84);
    alarmed_ = &alarmed;

    const double iconSize = box.height - 8;
    const Point iconAt{8 + iconSize / 2, box.height / 2};
    addPicture(picture, Rect::around(iconAt, iconSize, iconSize));
    warning_ = &addPicture("icons/warning", Rect::around(iconAt + Point{iconSize / 3, iconSize / 3}, 28, 28));

    // A tall row gives its label a line of its own, over the amount.
    const bool tall = box.height >= 80;
    const double buttonSize = std::min(box.height - 6, 76.0);
    const double payAt = box.width - buttonSize / 2 - 6;
    const double labelLeft = iconSize + 14;
    const double besideButton = payAt - buttonSize / 2 - 8;
    const double amountWidth =
        tall ? std::min(170.0, besideButton - labelLeft) : std::min(140.0, box.width * 0.3);
    // In a bill row of 450 by 58 the icon is 50 and the button 52, centred at 418. The amount is
    // 135 wide and ends at 384; the label runs from 64 to 227, 22 short of it.
    const Rect labelBox =
        tall ? Rect{labelLeft, 4, besideButton - labelLeft, box.height / 2 - 4}
             : Rect{labelLeft, 4, besideButton - amountWidth - labelLeft - 22, box.height - 8};
    const Rect amountBox = tall ? Rect{labelLeft + 18, box.height / 2 + 2, amountWidth - 18, 34}
                                : Rect{besideButton - amountWidth, box.height / 2 - 17, amountWidth, 34};
    label_ = &addText("txx", labelBox, style::label.sized(17).aligned(stage::Align::Start));
    amount_ = &addAmount("cashBoxx", amountBox, "icons/cash");
    pay_ = &addRoundButton("mc_1", {payAt, box.height / 2}, Tone::Green, widgets::Icon::Yes, buttonSize);
    // Comes last because show() uses the plates, the warning and the label made above.
    show(Normal);
}

void PayRow::show(Look look) {
    // The values of Look are the frame numbers themselves, so the look can be passed on as it is.
    gotoAndStop(look);
    calm_->visible = look == Normal;
    alarmed_->visible = look == Alarming;
    warning_->visible = look == Alarming;
    label_->style().color = look == Alarming ? color::red : color::paper;
}

Blink::Blink(GameRoot& root, const Rect& box) : Widget(root, blinkFrames) {
    // The negative inset makes the glow reach 10 beyond the box on each side.
    auto& glow = addPlate(Plate::Glow, box.inset(-10));
    glow.tint = color::red;
    alpha = 0;
}

void Blink::frameScript(int frame) {
    if (frame == 1) {
        stop();
        alpha = 0;
        return;
    }
    // Runs from 0 on frame 2 to 1 on frame 18. On frame 6 it is 0.25 and alpha 0.75; on frame 14
    // it is 0.75 and alpha 0.25, the tops of the sine in each pulse.
    const double share = static_cast<double>(frame - 2) / (blinkFrames - 2);
    // Two pulses, the second fainter.
    alpha = (1 - share) * std::abs(std::sin(share * 2 * std::numbers::pi));
    // Going back to frame 1 stops the widget and hides it until the next flare().
    if (frame == blinkFrames) gotoAndStop(1);
}

stage::TextField& addCashInHand(widgets::Widget& panel) {
    return panel.addAmount("cashBoxx_1", {618, 24, 160, 36}, "icons/cash");
}

stage::Image& addTutorialArrow(widgets::Widget& panel) {
    auto& arrow = panel.add<stage::Image>("arrow", panel.root().art.picture("overlay/pointer"));
    arrow.visible = false;
    return arrow;
}

void pointAt(stage::Image& arrow, Point target, std::uint64_t frame, Point from) {
    const double bob = 8 * std::abs(std::sin(0.2 * static_cast<double>(frame)));
    // Turns the picture to match the side it comes from: 0 degrees from above, 90 from the right,
    // -90 from the left.
    arrow.rotation = std::atan2(from.x, -from.y) * 180 / std::numbers::pi;
    // The absolute sine keeps the offset between 0 and 8 on the side of `from`, so the arrow
    // touches the target and never passes it.
    arrow.moveTo(target + Point{from.x * bob, from.y * bob});
}

void leaveConstructionMode(GameRoot& root) {
    root.constructionOn = false;
}

}  // namespace velmora::interface
