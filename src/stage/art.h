#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "stage/geometry.h"

namespace velmora::stage {

/// Paints in `to` whatever a drawing paints in `from` (both 0xRRGGBB).
struct ColorSwap {
    std::uint32_t from = 0;
    std::uint32_t to = 0;
};

/// One SVG file in one colouring. It stays at its address for as long as the `Art` lives.
struct Picture {
    /// Counts up from 0, for caches.
    std::size_t id = 0;
    std::string name;
    std::filesystem::path file;
    /// The file's viewBox: its extent around its origin, in stage pixels.
    Rect bounds;
    std::vector<ColorSwap> swaps;

    /// The SVG text in this colouring.
    std::string source() const;
};

/// The pictures under assets/art/, by name: "icons/safe" is icons/safe.svg.
class Art {
public:
    explicit Art(std::filesystem::path folder) : folder_(std::move(folder)) {}
    Art(const Art&) = delete;
    Art& operator=(const Art&) = delete;

    /// Throws `std::runtime_error` for a file that is missing or states no viewBox.
    const Picture& picture(std::string_view name);
    const Picture& picture(std::string_view name, const std::vector<ColorSwap>& swaps);
    bool has(std::string_view name) const;

    /// Whether a picture has paint at a point. The stage cannot rasterise, so whoever can, says so here;
    /// until then a picture fills its bounds.
    std::function<bool(const Picture&, Point)> painted;

private:
    std::filesystem::path fileOf(std::string_view name) const;
    const Picture& keep(std::string key, Picture picture);

    std::filesystem::path folder_;
    std::map<std::string, Picture, std::less<>> pictures_;
};

}  // namespace velmora::stage
