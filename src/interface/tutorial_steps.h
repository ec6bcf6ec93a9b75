#pragma once

#include <memory>

#include "widgets/page.h"

namespace velmora::interface {

/// The step that the tutorial clip shows on this frame; null if there is none.
std::unique_ptr<widgets::Page> makeTutorialStep(GameRoot& root, int frame);

}  // namespace velmora::interface
