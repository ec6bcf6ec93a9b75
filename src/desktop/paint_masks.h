#pragma once

#include "stage/art.h"

namespace velmora::desktop {

/// Makes hit tests follow the paint of the pictures. The answers do not depend on any window or its size.
void hitTestByPaint(stage::Art& art);

}  // namespace velmora::desktop
