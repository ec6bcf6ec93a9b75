#pragma once

#include "shell/game_root.h"

namespace velmora::club {

/// Shows the lowest tutorial step whose time has come, if none is showing.
void launchTutorial(GameRoot& root);
/// While a step waits for the player, hides the HUD bar and cancels the step if a panel stays open.
void guardTutorial(GameRoot& root);

}  // namespace velmora::club
