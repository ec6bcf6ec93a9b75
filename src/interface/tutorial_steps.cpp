#include "interface/tutorial_steps.h"

namespace velmora::interface {

std::unique_ptr<widgets::Page> makeTutorialStep(GameRoot& /*root*/, int /*frame*/) {
    return nullptr;
}

}  // namespace velmora::interface
