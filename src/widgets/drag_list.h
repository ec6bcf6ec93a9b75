#pragma once

#include "widgets/widget.h"

namespace velmora::widgets {

/// A list that is seen through a window and scrolled by dragging. Its children are laid out from y = 0.
class DragList : public Widget {
public:
    DragList(GameRoot& root, const stage::Rect& window, double contentHeight, double easing = 0.4);

    /// Eases to where this point of the content is at the top of the window, or as near as it can be.
    void scrollTo(double contentY) { posiY_ = window_.y - contentY; }
    /// Drops in from above, to its top.
    void rewind();

protected:
    void prog() override;

private:
    void followPointer();

    stage::Rect window_;
    double travel_;
    double easing_;
    double posiY_;
    int pressedTimer_ = 0;
    double lastPosiY_ = 0;
    double dragged_ = 0;
};

}  // namespace velmora::widgets
