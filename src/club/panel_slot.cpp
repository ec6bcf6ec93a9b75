#include "club/panel_slot.h"

#include "club/overlay/interface_layer.h"

namespace velmora::club {
namespace {

/// The tutorial clip rests on frame 1 and shows step N on this frame plus N.
constexpr int stepFrames = 10;

}  // namespace

shell::Panel panel(const GameRoot& root) {
    return static_cast<shell::Panel>(interr(root).panell.frame());
}

void openPanel(GameRoot& root, shell::Panel number) {
    interr(root).panell.gotoAndStop(static_cast<int>(number));
}

void closePanel(GameRoot& root) {
    root.pausedd = false;
    openPanel(root, shell::Panel::Hud);
}

int tutorialStep(const GameRoot& root) {
    return std::max(interr(root).tuto.frame() - stepFrames, 0);
}

void showTutorialStep(GameRoot& root, int step) {
    interr(root).tuto.gotoAndStop(step == 0 ? 1 : stepFrames + step);
}

void cancelTuto(GameRoot& root) {
    const int step = tutorialStep(root);
    if (step == 0) return;
    root.userVars.setFlag(key::tuto(step), false);
    showTutorialStep(root, 0);
}

}  // namespace velmora::club
