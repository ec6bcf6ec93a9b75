#pragma once

#include <string_view>

namespace velmora::desktop {

struct PixelSize {
    int width = 0;
    int height = 0;

    /// Reads "1600x960"; throws `std::runtime_error` for anything else, or for a size that no screen has.
    static PixelSize parse(std::string_view text);

    bool operator==(const PixelSize&) const = default;
};

}  // namespace velmora::desktop
