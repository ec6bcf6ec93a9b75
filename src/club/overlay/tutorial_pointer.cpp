#include <numbers>

#include "club/overlay/scene_overlay.h"
#include "club/scene/scene.h"

namespace velmora::club {
namespace {

constexpr int bobbingFrames = 20;
constexpr int stillFrame = 21;
constexpr stage::Rect reach = stage::stageRect.inset(50);

}  // namespace

TutorialPointer::TutorialPointer(GameRoot& root)
    : Widget(root, stillFrame), arrow_(addPicture("overlay/pointer")) {
    visible = false;
    gotoAndStop(stillFrame);
}

void TutorialPointer::run() {
    GameRoot& game = root();
    visible = static_cast<bool>(game.arrow);
    if (!visible) {
        game.arrowAdjustX = game.arrowAdjustY = 0;
        return;
    }
    const stage::Point target = scene(game).onScreen(scene(game).positionOf(game.arrow)) +
                                stage::Point{game.arrowAdjustX, game.arrowAdjustY};
    moveTo({std::clamp(target.x, reach.x, reach.right()), std::clamp(target.y, reach.y, reach.bottom())});
    if (position() == target) {
        if (frame() == stillFrame) gotoAndPlay(game.random.between(1, bobbingFrames - 1));
        rotation = 0;
    } else {
        gotoAndStop(stillFrame);
        rotation = std::atan2(target.y - y, target.x - x) * 180 / std::numbers::pi;
    }
}

void TutorialPointer::frameScript(int frame) {
    if (frame == stillFrame && playing()) {
        gotoAndPlay(1);
        return;
    }
    // The picture points down at its origin; at the screen's edge it points along the clip's x axis.
    const bool still = frame == stillFrame;
    arrow_.rotation = still ? -90 : 0;
    arrow_.moveTo(
        still ? stage::Point{30, 0}
              : stage::Point{0, -24 - 14 * std::abs(std::sin(2 * std::numbers::pi * frame / bobbingFrames))});
}

}  // namespace velmora::club
