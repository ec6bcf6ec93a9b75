#pragma once

#include <memory>

#include "interface/tutorial/tutorial_step.h"

namespace velmora::interface {

/// The step that the tutorial clip shows on this frame; null if there is none.
std::unique_ptr<widgets::Page> makeTutorialStep(GameRoot& root, int frame);

/// Steps 2 to 9, and 10 to 17; null for a step of the other half.
std::unique_ptr<TutorialStep> makeFirstEveningStep(GameRoot& root, const StepLook& look);
std::unique_ptr<TutorialStep> makeIncidentStep(GameRoot& root, const StepLook& look);

}  // namespace velmora::interface
