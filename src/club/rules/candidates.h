#pragma once

#include "shell/game_root.h"

namespace velmora::club {

/// Every five minutes of club view, draws a new list of job candidates.
void timersGameplay(GameRoot& root);

}  // namespace velmora::club
