/*
 * Helps lay out text that runs from right to left, by finding Arabic letters and by wrapping
 * figures in invisible Unicode isolates.
 */
#include "desktop/direction.h"

#include <algorithm>

namespace velmora::desktop {

bool hasArabic(std::string_view text) {
    // The first bytes of U+0600 to U+06FF.
    return std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0xd8 && byte <= 0xdb; });
}

std::string isolateFigures(std::string_view text) {
    constexpr std::string_view leftToRightIsolate = "\xe2\x81\xa6";
    constexpr std::string_view popIsolate = "\xe2\x81\xa9";
    constexpr std::string_view opening = "0123456789$+#";
    constexpr std::string_view inner = "0123456789$+#%-/:., ";
    constexpr std::string_view closing = "0123456789$%";

    std::string marked;
    for (auto start = text.find_first_of(opening); start != std::string_view::npos;
         start = text.find_first_of(opening)) {
        // When the run reaches the end of the text, the count is far too large and `substr` cuts
        // it to what is there.
        const std::string_view run = text.substr(start, text.find_first_not_of(inner, start) - start);
        const auto last = run.find_last_of(closing);
        // In "$ 250, " the last closing character is the 0, so five bytes are wrapped and the
        // comma stays outside. A lone "+" has none, and the length of 1 keeps the loop moving.
        const std::size_t length = last == std::string_view::npos ? 1 : last + 1;
        marked.append(text.substr(0, start)).append(leftToRightIsolate);
        marked.append(run.substr(0, length)).append(popIsolate);
        text.remove_prefix(start + length);
    }
    return marked.append(text);
}

}  // namespace velmora::desktop
