#pragma once

#include "shell/game_root.h"

namespace velmora::interface {

/// Takes the price from the player's cash. Short of cash it takes nothing and opens the get-cash panel,
/// whose way back leads to `from`.
bool pay(GameRoot& root, double price, shell::Panel from, shell::Sfx sound = shell::Sfx::CashPaid);

}  // namespace velmora::interface
