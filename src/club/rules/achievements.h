#pragma once

#include "shell/game_root.h"

namespace velmora::club {

/// Raises the lowest achievement that has come true, for the banner to announce.
void checkAchivs(GameRoot& root);

}  // namespace velmora::club
