#pragma once

#include "shell/game_root.h"

namespace velmora::app {

/// Starts the services, gives each place its entry script, and sets the timeline off towards the splash.
void startUp(GameRoot& root);

}  // namespace velmora::app
