#pragma once

#include "shell/game_root.h"

namespace velmora::club {

/// One second of the club's music rotation.
void checkMusic(GameRoot& root);

}  // namespace velmora::club
