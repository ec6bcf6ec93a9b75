#pragma once

#include <string>
#include <string_view>

namespace velmora::desktop {

/// Whether UTF-8 text holds an Arabic letter, and so runs from right to left.
bool hasArabic(std::string_view text);

/// Marks figures such as "$ 250" and "12 / 48" to be read from left to right inside a line that is not.
std::string isolateFigures(std::string_view text);

}  // namespace velmora::desktop
