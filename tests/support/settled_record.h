#pragma once

#include "shell/record.h"

namespace velmora::testing {

/// A club at rank 1 whose tutorial, achievements and story are over and whose bills never fall due, so that
/// no panel and no dialogue line gets in the way.
void settleRecord(shell::Record& record);

}  // namespace velmora::testing
