#pragma once

#include <functional>

#include "shell/terms.h"

namespace velmora::shell {

class Record;

/// Closes the gaps in the roster, by one row a call. An employee takes the whole row along, and `moved`
/// is told, so that one who is on shift can follow it.
void staffOrganize(Record& userVars, const std::function<void(Row from, Row to)>& moved);

}  // namespace velmora::shell
