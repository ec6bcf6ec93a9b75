#pragma once

#include <array>

#include "shell/terms.h"

namespace velmora::club {

enum class Zone {
    None = 0,
    Entrance,
    MainFloor,
    Toilets,
    LockerRoom,
    Office,
    Cabins,
    Backstage,
    BeforeBar1,
    BeforeBar2,
    BehindBar1,
    BehindBar2,
    Stage,
    StaffDoor,
};
inline constexpr int zoneCount = 13;
/// A wanderer draws from this many numbers. Those past the last zone lead nowhere, and so make him linger.
inline constexpr int zoneDraws = 20;

constexpr int zoneNumber(Zone zone) {
    return static_cast<int>(zone);
}
constexpr shell::SceneId idOf(Zone zone) {
    return shell::SceneId::zone(zoneNumber(zone));
}
constexpr Zone beforeBar(int bar) {
    return bar == 1 ? Zone::BeforeBar1 : Zone::BeforeBar2;
}
constexpr Zone behindBar(int bar) {
    return bar == 1 ? Zone::BehindBar1 : Zone::BehindBar2;
}

/// The waypoints from one zone to another in walking order, then the destination itself.
struct Route {
    std::array<shell::SceneId, 10> stops{};

    /// Counts from 1; none past the end.
    constexpr shell::SceneId operator[](int number) const {
        return number >= 1 && number <= std::ssize(stops) ? stops[number - 1] : shell::SceneId{};
    }
    /// The number of a stop, or 0 if the route does not pass it.
    int find(shell::SceneId stop) const;
};

/// Empty from a zone to itself, and for what is no zone.
const Route& routeBetween(Zone from, Zone to);

}  // namespace velmora::club
