#pragma once

#include "shell/game_root.h"

namespace velmora::club {

/// Sets the club's pace and adds its eight per-frame handlers.
void startLoops(GameRoot& root);

void forceGarbage(GameRoot& root);

}  // namespace velmora::club
