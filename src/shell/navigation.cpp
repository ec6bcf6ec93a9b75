#include "shell/navigation.h"

#include "shell/game_root.h"
#include "stage/stage.h"

namespace velmora::shell {
namespace {

void travel(GameRoot& root, int frame) {
    gotoClear(root);
    // By way of a frame without a script, so that a place can be entered from itself.
    root.gotoAndStop(timeline::idle);
    root.gotoAndStop(frame);
}

}  // namespace

void gotoClear(GameRoot& root) {
    root.clearPlace();
    root.display.frameRate = menuFrameRate;
    root.slowmotion = 1;
}

void gotoMainMenu(GameRoot& root) {
    travel(root, timeline::mainMenu);
}

void gotoSubMenu(GameRoot& root) {
    travel(root, timeline::subMenu);
}

void gotoLoadingGameplay(GameRoot& root) {
    travel(root, timeline::loading);
}

void gotoGameplay(GameRoot& root) {
    travel(root, timeline::club);
}

void gotoCutScene(GameRoot& root) {
    travel(root, timeline::cutscenes);
}

}  // namespace velmora::shell
