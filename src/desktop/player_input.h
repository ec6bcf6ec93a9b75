#pragma once

#include <SDL.h>

#include "stage/input.h"

namespace velmora::desktop {

/// Hands a mouse or key event to the stage. SDL reports the first finger on a touch screen as the mouse.
/// `toStage` maps the window's coordinates to the stage's.
void forwardInput(const SDL_Event& event, const stage::Matrix& toStage, stage::Input& input);

}  // namespace velmora::desktop
