/*
 * Turns the JSON floor plan into a `Plan` whose grid places are already scene points. `Plan::load`
 * parses the file and `planOf` walks its sections, with `patch` and `childOf` converting single
 * entries. Errors from the JSON library at any depth surface in `load`, which adds the file's
 * path.
 */
#include "club/scene/plan.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace velmora::club {
namespace {

using nlohmann::json;
using shell::Item;

// Mixing the back and front values gives the side corners. From (0, 0) to (2, 2) the corners are
// (1600, -775), (1700, -725), (1600, -675) and (1500, -725), around the centre (1600, -725).
Plan::Patch patch(double backU, double backV, double frontU, double frontV) {
    return {
        fromGrid((backU + frontU) / 2, (backV + frontV) / 2),
        {fromGrid(backU, backV), fromGrid(frontU, backV), fromGrid(frontU, frontV), fromGrid(backU, frontV)}};
}

Item itemNamed(std::string_view name) {
    for (Item item : shell::allItems) {
        if (shell::itemNames[static_cast<int>(item)] == name) return item;
    }
    // A name that no item has is not an error: the child simply carries no item.
    return Item::None;
}

Plan::Child childOf(const json& entry) {
    const auto cell = entry.value("at", std::array<double, 2>{});
    const auto anchor = entry.value("anchor", std::array<double, 2>{});
    // The anchor stays in pixels, while "at" goes through the grid. Without "at" the floor must be
    // the origin, since grid (0, 0) would be (1600, -775).
    return {.name = entry.value("name", ""),
            .kind = entry.value("kind", ""),
            .picture = entry.value("picture", ""),
            .item = itemNamed(entry.value("item", "")),
            .floor = entry.contains("at") ? fromGrid(cell[0], cell[1]) : stage::Point{},
            .anchor = {anchor[0], anchor[1]},
            .mirror = entry.value("mirror", false),
            .loose = entry.value("loose", false)};
}

Plan planOf(const json& file) {
    Plan plan;
    const auto limit = [&](const char* side) { return file.at("limits").at(side).get<double>(); };
    // The file gives four edges, the rectangle wants a size: left 100 and right 900 become x 100
    // and width 800.
    plan.limits = {limit("left"), limit("top"), limit("right") - limit("left"),
                   limit("bottom") - limit("top")};
    for (const auto& [name, area] : file.at("areas").items()) {
        // An area is a centre and half a side: 10, 4, 1 spans the grid from (9, 3) to (11, 5).
        const auto [u, v, half] = area.get<std::array<double, 3>>();
        plan.areas[name] = patch(u - half, v - half, u + half, v + half);
    }
    for (const auto& [name, box] : file.at("boxes").items()) {
        plan.boxes[name] = patch(box.at(0), box.at(1), box.at(2), box.at(3));
    }
    for (const json& runs : file.at("walls")) {
        for (const json& run : runs) {
            plan.walls.push_back({fromGrid(run.at(0), run.at(1)), fromGrid(run.at(2), run.at(3))});
        }
    }
    // The file's order is kept, because it becomes the scene's child order.
    for (const json& entry : file.at("children")) plan.children.push_back(childOf(entry));
    return plan;
}

}  // namespace

Plan Plan::load(const std::filesystem::path& assets) {
    const std::filesystem::path file = assets / "club" / "plan.json";
    try {
        // A file that cannot be opened reads as empty input, which the parser rejects, so it ends
        // in the same handler as broken JSON.
        return planOf(json::parse(std::ifstream(file)));
    } catch (const json::exception& error) {
        throw std::runtime_error("cannot read " + file.string() + ": " + error.what());
    }
}

}  // namespace velmora::club
