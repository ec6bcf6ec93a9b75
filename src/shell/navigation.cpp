#include "shell/navigation.h"

#include "platform/store.h"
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
    // A save written aside is on the disk before the player can leave the club, or quit from the menu.
    if (root.gotoPlace == Place::Club) root.platform.store.settle();
    root.clearPlace();
    root.display.frameRate = menuFrameRate;
    root.slowmotion = 1;
}

void gotoMainMenu(GameRoot& root) {
    // The main menu begins a new game in place of the one played, so the last save of that reaches the disk
    // first.
    root.platform.store.settle();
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
