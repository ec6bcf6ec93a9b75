#pragma once

#include "shell/game_root.h"

namespace velmora::club {

/// Moves the scene for one frame: follows `camWhat`, pans with a drag, shakes, and keeps within the limits.
/// `shown` is the panel in the slot.
void moveCamera(GameRoot& root, shell::Panel shown);

/// Hides the furniture and props that lie off screen.
void visCheckGo(GameRoot& root);
/// Hides the walls that lie off screen.
void cullWalls(GameRoot& root);

}  // namespace velmora::club
