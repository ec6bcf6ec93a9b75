/*
 * Builds the texts that the interface shows, from stored texts, tick counts, amounts and staff
 * records.
 */
#include "shell/wording.h"

#include <fmt/core.h>

#include "shell/game_root.h"
#include "texts/game_texts.h"
#include "texts/upper_case.h"

namespace velmora::shell {

std::string tx(const GameRoot& root, texts::Text text, Case mode) {
    const std::string& stored = root.txx.text(root.langue, text);
    return mode == Case::Upper ? texts::upperCase(stored) : stored;
}

std::string timerSeqGo(double ticks) {
    const int total = wholeWithin(ticks / ticksPerSecond, 0, std::numeric_limits<int>::max());
    // 117270 ticks are 3909 seconds: 3909 / 3600 is 1, 65 % 60 is 5 and 3909 % 60 is 9, so
    // "01:05:09". Hours do not wrap at 24.
    return fmt::format("{:02}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
}

std::string money(double amount) {
    return "$ " + numberText(amount);
}

std::string_view nameOf(const GameRoot& root, Row row) {
    return givenName(root.userVars[key::staffName(row)]);
}

}  // namespace velmora::shell
