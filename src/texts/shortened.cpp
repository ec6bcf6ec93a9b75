#include "texts/shortened.h"

#include <unicode/utf8.h>

#include <array>
#include <cstdint>

namespace velmora::texts {
namespace {

/// Han, kana and Hangul take about twice the room of a Latin, Cyrillic or Arabic letter.
int columnsOf(UChar32 point) {
    const bool wide = (point >= 0x1100 && point <= 0x115f) || (point >= 0x2e80 && point <= 0xa4cf) ||
                      (point >= 0xac00 && point <= 0xd7a3) || (point >= 0xf900 && point <= 0xfaff) ||
                      (point >= 0xff00 && point <= 0xff60) || (point >= 0xffe0 && point <= 0xffe6);
    return wide ? 2 : 1;
}

/// Drops the spaces and the commas that a cut leaves at the end, before its ellipsis.
std::string_view withoutTrailingPause(std::string_view text) {
    constexpr std::array<std::string_view, 7> pauses{" ", "\n", ",", ";", ":", "\u060c", "\u3001"};
    for (bool dropped = true; dropped;) {
        dropped = false;
        for (const std::string_view pause : pauses) {
            if (!text.ends_with(pause)) continue;
            text.remove_suffix(pause.size());
            dropped = true;
        }
    }
    return text;
}

}  // namespace

std::string shortened(std::string_view text, int most) {
    const auto length = static_cast<std::int32_t>(text.size());
    int columns = 0;
    std::int32_t lastSpace = 0;
    for (std::int32_t at = 0; at < length;) {
        const std::int32_t start = at;
        UChar32 point = 0;
        // A byte that is not UTF-8 comes back as a negative point, and counts as a character of its own.
        U8_NEXT(text.data(), at, length, point);
        columns += columnsOf(point);
        if (columns >= most) {
            return std::string(withoutTrailingPause(text.substr(0, lastSpace > 0 ? lastSpace : start))) +
                   "\u2026";
        }
        if (point == ' ' || point == '\n') lastSpace = start;
    }
    return std::string(text);
}

}  // namespace velmora::texts
