#include "frontend/menus.h"

namespace velmora::frontend {

void showMainMenu(GameRoot&) {}
void showSubMenu(GameRoot&) {}

}  // namespace velmora::frontend
