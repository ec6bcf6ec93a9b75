#pragma once

#include "shell/game_root.h"

namespace velmora::club {

/// Brings the record forward by the time that has passed since the club last ran.
void timeStampLaps(GameRoot& root);

}  // namespace velmora::club
