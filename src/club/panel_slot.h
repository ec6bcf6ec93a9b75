#pragma once

#include "shell/game_root.h"

namespace velmora::club {

/// What the panel slot shows.
shell::Panel panel(const GameRoot& root);
/// The host builds it on its next run.
void openPanel(GameRoot& root, shell::Panel number);
/// Back to the HUD bar, with the club running.
void closePanel(GameRoot& root);

inline bool hudShown(const GameRoot& root) {
    return panel(root) == shell::Panel::Hud;
}
/// The two panels under which the club keeps running.
inline bool constructionView(const GameRoot& root) {
    return panel(root) == shell::Panel::Construction || panel(root) == shell::Panel::ObjectUpgrade;
}
/// The club itself is on screen and running: no full-screen panel covers it.
inline bool clubInView(const GameRoot& root) {
    return hudShown(root) || constructionView(root);
}

/// The number of the tutorial step on screen, 0 for none.
int tutorialStep(const GameRoot& root);
/// 0 shows none.
void showTutorialStep(GameRoot& root, int step);
/// Takes the step that is shown off the screen and puts it back to pending.
void cancelTuto(GameRoot& root);

}  // namespace velmora::club
