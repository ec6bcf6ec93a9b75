#pragma once

#include "shell/game_root.h"

namespace velmora::frontend {

/// Puts `menuu` on the stage, at the title page.
void showMainMenu(GameRoot& root);
/// Puts `submenuu` on the stage, at the rank map. Both holders are `widgets::Holder`s.
void showSubMenu(GameRoot& root);

}  // namespace velmora::frontend
