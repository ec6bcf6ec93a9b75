#pragma once

#include "widgets/figure/figure.h"

namespace velmora::widgets {

/// Head and shoulders, filling a box and cut off by it. It draws no background.
class Portrait : public stage::Clip {
public:
    Portrait(stage::Art& art, const Look& look, const stage::Rect& box);

    void setLook(const Look& look);
    void setExpression(Expression expression) { figure_.expression = expression; }

    stage::Rect bounds() const override { return *mask; }

private:
    Figure& figure_;
};

}  // namespace velmora::widgets
