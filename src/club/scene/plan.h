#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "shell/terms.h"
#include "stage/geometry.h"

namespace velmora::club {

/// The scene point of a place on the isometric grid.
constexpr stage::Point fromGrid(double u, double v) {
    return {1600 + 50 * (u - v), 25 * (u + v) - 775};
}

/// The floor plan of assets/club/plan.json, in scene coordinates.
struct Plan {
    /// A patch of floor.
    struct Patch {
        stage::Point centre;
        /// Back, right, front and left.
        std::vector<stage::Point> corners;
    };

    struct Line {
        stage::Point from;
        stage::Point to;
    };

    struct Child {
        std::string name;
        /// Empty for a plain picture.
        std::string kind;
        /// Empty where the kind or the item says what it looks like.
        std::string picture;
        shell::Item item = shell::Item::None;
        stage::Point floor;
        /// From where it stands to its position, which markers, bubbles and walkers aim at.
        stage::Point anchor;
        bool mirror = false;
        /// People pass on both sides of it, so it is ordered among them.
        bool loose = false;
    };

    /// Throws `std::runtime_error` for a file that is missing or broken.
    static Plan load(const std::filesystem::path& assets);

    stage::Rect limits;
    /// Zones and waypoints.
    std::map<std::string, Patch> areas;
    /// Raised floors, the stage with its stairs, and the counters.
    std::map<std::string, Patch> boxes;
    std::vector<Line> walls;
    /// Back to front.
    std::vector<Child> children;
};

}  // namespace velmora::club
