#pragma once

#include <string>

#include "shell/terms.h"
#include "texts/text.h"

namespace velmora::shell {

class GameRoot;

enum class Case { AsStored = 1, Upper };

/// An interface text in the current language.
std::string tx(const GameRoot& root, texts::Text text, Case mode = Case::AsStored);

/// Ticks as "01:05:09".
std::string timerSeqGo(double ticks);

/// "$ 250"
std::string money(double amount);

/// The given name of an employee, as stored.
std::string_view nameOf(const GameRoot& root, Row row);

}  // namespace velmora::shell
