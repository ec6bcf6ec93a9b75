/*
 * Splits the text at its first `x` and reads a whole number on either side, throwing an error that
 * shows the expected form if one does not pass.
 */
#include "desktop/pixel_size.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace velmora::desktop {
namespace {

constexpr int shortestSide = 16;
constexpr int longestSide = 8192;

bool readSide(std::string_view text, int& side) {
    const char* end = text.data() + text.size();
    // The number must reach the end of its text: 800x600x2 fails, because the second side stops at
    // the next `x`.
    return std::from_chars(text.data(), end, side).ptr == end && side >= shortestSide && side <= longestSide;
}

}  // namespace

PixelSize PixelSize::parse(std::string_view text) {
    const auto cross = text.find('x');
    PixelSize size;
    if (cross == std::string_view::npos || !readSide(text.substr(0, cross), size.width) ||
        !readSide(text.substr(cross + 1), size.height)) {
        throw std::runtime_error(fmt::format("\"{}\" is no size: write WIDTHxHEIGHT, each from {} to {}",
                                             text, shortestSide, longestSide));
    }
    return size;
}

}  // namespace velmora::desktop
