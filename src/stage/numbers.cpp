/*
 * Converts between numbers and text; parseWhole takes a text entirely or not at all, so `12px`
 * gives nothing.
 */
#include "stage/numbers.h"

#include <fmt/core.h>

#include <charconv>

namespace velmora {
namespace {

template <class T>
std::optional<T> parseWhole(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::string numberText(double value) {
    if (std::isnan(value)) return "NaN";
    // Negative zero also equals 0, and would otherwise come out as `-0`.
    if (value == 0) return "0";
    return fmt::format("{}", value);
}

double numberOf(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return 0;
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    // from_chars accepts a leading minus but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    const double value = parseWhole<double>(text).value_or(notANumber);
    // from_chars also reads `inf` and `nan`, so a parsed value may still be no finite number.
    return std::isfinite(value) ? value : notANumber;
}

std::optional<int> numberAfter(std::string_view prefix, std::string_view name) {
    if (!name.starts_with(prefix)) return std::nullopt;
    const auto number = parseWhole<int>(name.substr(prefix.size()));
    // A minus gets through parseWhole: `c_-1` yields -1 and is refused here.
    return number && *number >= 0 ? number : std::nullopt;
}

}  // namespace velmora
