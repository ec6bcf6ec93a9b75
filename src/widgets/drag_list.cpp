/*
 * Scrolls by moving the whole list while its mask shifts the other way, so the window stays still
 * on the screen. Dragging and scrollTo() only set the target posiY_; prog() clamps it, eases y
 * towards it and then rebuilds the mask from the new y.
 */
#include "widgets/drag_list.h"

#include "stage/stage.h"

namespace velmora::widgets {
namespace {

constexpr int firstDragFrame = 3;
/// A finger that has moved further than this is scrolling, not pressing the button it came down on.
constexpr double tapSlack = 12;
constexpr double dropHeight = 225;

}  // namespace

DragList::DragList(GameRoot& root, const stage::Rect& window, double contentHeight, double easing)
    : Widget(root),
      window_(window),
      travel_(std::max(contentHeight - window.height, 0.0)),
      easing_(easing),
      posiY_(window.y) {
    y = window.y;
    mask = window.moved({0, -y});
}

void DragList::rewind() {
    scrollTo(0);
    y = posiY_ - dropHeight;
    mask = window_.moved({0, -y});
}

void DragList::prog() {
    followPointer();
    posiY_ = std::clamp(posiY_, window_.y - travel_, window_.y);
    stage::ease(y, posiY_, easing_);
    mask = window_.moved({0, -y});
}

void DragList::followPointer() {
    stage::Input& input = root().display.input();
    // The last position is updated even when nothing is pressed, so a new drag starts with one
    // frame's movement and not the distance from the previous touch.
    const double moved = input.pointer().y - std::exchange(lastPosiY_, input.pointer().y);
    if (!root().pressed || !visible) {
        pressedTimer_ = 0;
        dragged_ = 0;
    } else if (++pressedTimer_ >= firstDragFrame) {
        posiY_ += moved;
        dragged_ += moved;
        if (std::abs(dragged_) > tapSlack) input.cancelClick();
    }
}

}  // namespace velmora::widgets
