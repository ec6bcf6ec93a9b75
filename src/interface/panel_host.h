#pragma once

#include <memory>

#include "widgets/page.h"

namespace velmora::interface {

/// The panel with this number; null if there is none.
std::unique_ptr<widgets::Page> makePanel(GameRoot& root, int number);

}  // namespace velmora::interface
