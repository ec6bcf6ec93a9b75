#pragma once

#include "widgets/page.h"

namespace velmora::club {

/// The club's entry script: builds the scene from the record and starts the loops. The factories make
/// the panel of a number and the tutorial step of a frame.
void enterClub(GameRoot& root, widgets::Holder::Factory panels, widgets::Holder::Factory steps);

}  // namespace velmora::club
