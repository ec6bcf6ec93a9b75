/*
 * Loads SVG pictures by name, keeps one Picture for each name and colouring, and produces their
 * text with colours swapped. Art::picture reads only the viewBox when a picture is first asked
 * for; Picture::source reads the file again on each call and applies the swaps then. Entries live
 * in a std::map, whose elements do not move, so the references handed out stay valid as more are
 * added.
 */
#include "stage/art.h"

#include <fmt/core.h>

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace velmora::stage {
namespace {

std::ifstream open(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error(fmt::format("the picture {} is missing", file.string()));
    return stream;
}

Rect readViewBox(const std::filesystem::path& file) {
    constexpr std::string_view attribute = "viewBox=\"";
    // The attribute must lie within the first 2048 bytes. A shorter file leaves zero bytes at the
    // end, which do no harm to the search.
    std::string head(2048, '\0');
    open(file).read(head.data(), static_cast<std::streamsize>(head.size()));
    Rect box;
    if (const auto start = head.find(attribute); start != std::string::npos) {
        // The four numbers must be separated by white space, since >> fails at a comma. The
        // closing quote ends the last one.
        std::istringstream(head.substr(start + attribute.size(), 100)) >> box.x >> box.y >> box.width >>
            box.height;
    }
    if (box.empty()) throw std::runtime_error(fmt::format("the picture {} has no viewBox", file.string()));
    return box;
}

}  // namespace

std::string Picture::source() const {
    constexpr std::size_t digits = 6;
    std::ostringstream content;
    content << open(file).rdbuf();
    std::string text = std::move(content).str();
    if (swaps.empty()) return text;

    // One pass, so that the result of one swap is never taken for the source of another.
    for (auto at = text.find('#'); at != std::string::npos && at + digits < text.size();
         at = text.find('#', at + 1)) {
        const char* first = text.data() + at + 1;
        std::uint32_t color = 0;
        // Passes over anything without six hex digits after the #, such as #fff or a short id.
        // Upper and lower case both match.
        if (std::from_chars(first, first + digits, color, 16).ptr != first + digits) continue;
        const auto swap = std::ranges::find(swaps, color, &ColorSwap::from);
        // Six digits replace six, so the text keeps its length and the search can go on from the
        // same position.
        if (swap != swaps.end()) text.replace(at + 1, digits, fmt::format("{:06x}", swap->to));
    }
    return text;
}

const Picture& Art::picture(std::string_view name) {
    if (const auto known = pictures_.find(name); known != pictures_.end()) return known->second;
    const auto file = fileOf(name);
    return keep(std::string(name), {.name = std::string(name), .file = file, .bounds = readViewBox(file)});
}

const Picture& Art::picture(std::string_view name, const std::vector<ColorSwap>& swaps) {
    // The key lists the swaps in the given order: red to blue on "icons/safe" is "icons/safe
    // ff0000>ff". The same swaps in another order make a separate entry with its own id.
    std::string key(name);
    for (const ColorSwap& swap : swaps) key += fmt::format(" {:x}>{:x}", swap.from, swap.to);
    if (const auto known = pictures_.find(key); known != pictures_.end()) return known->second;
    // Copies the plain picture, loading it first if need be, so a variant shares its bounds and
    // does not read the viewBox again.
    Picture variant = picture(name);
    variant.swaps = swaps;
    return keep(std::move(key), std::move(variant));
}

bool Art::has(std::string_view name) const {
    return pictures_.contains(name) || std::filesystem::exists(fileOf(name));
}

std::filesystem::path Art::fileOf(std::string_view name) const {
    return folder_ / (std::string(name) + ".svg");
}

const Picture& Art::keep(std::string key, Picture picture) {
    // Entries are only ever added, so the size before insertion is an unused id.
    picture.id = pictures_.size();
    return pictures_.emplace(std::move(key), std::move(picture)).first->second;
}

}  // namespace velmora::stage
