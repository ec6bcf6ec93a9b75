#include "widgets/figure/portrait.h"

#include "widgets/figure/skeleton.h"
#include "widgets/figure/track.h"

namespace velmora::widgets {
namespace {

/// How much of the figure shows, and how much of that lies below the top of the neck.
constexpr double shownHeight = 52;
constexpr double shownWidth = 44;
constexpr double belowNeck = 16;

}  // namespace

Portrait::Portrait(stage::Art& art, const Look& look, const stage::Rect& box)
    : figure_(add<Figure>("", art, look)) {
    mask = box;
    figure_.hold(1);
    setLook(look);
}

void Portrait::setLook(const Look& look) {
    const rig::Pose pose = rig::trackOf(Motion::Stand, look.build, Facing::Front).at(1, look.build);
    const stage::Point neck = rig::assemble(pose, look.build, Facing::Front).head(stage::Point{});
    const double scale = std::min(mask->height / shownHeight, mask->width / shownWidth);
    figure_.setLook(look);
    figure_.setScale(scale);
    figure_.moveTo(stage::Point{mask->centre().x, mask->bottom() - belowNeck * scale} - neck * scale);
}

}  // namespace velmora::widgets
