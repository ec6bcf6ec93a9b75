#pragma once

#include "club/characters/character.h"

namespace velmora::club {

/// What clients leave on the floor, kept in the saved game as a ring: the newest replaces the oldest.
struct Litter {
    shell::SceneId::Family family;
    int count;
    shell::Key next;
    shell::schema::Keys<int> zone;
    shell::schema::Keys<int> x;
    shell::schema::Keys<int> y;

    /// None where this one has been cleaned away.
    Zone zoneOf(const shell::Record& userVars, int number) const {
        return static_cast<Zone>(userVars.index(zone(number), 0, zoneCount));
    }
    bool lies(const shell::Record& userVars, int number) const {
        return zoneOf(userVars, number) != Zone::None;
    }

    void dropAt(shell::Record& userVars, const Character& client) const {
        const int number = userVars.index(next, 1, count);
        userVars[zone(number)] = zoneNumber(client.zoneIn);
        userVars[x(number)] = client.x;
        userVars[y(number)] = client.y;
        userVars[next] = number % count + 1;
    }
};

inline constexpr Litter droppedBottles{shell::SceneId::Bottle, shell::bottleCount, key::bottles_nb,
                                       key::bottleZone,        key::bottleX,       key::bottleY};
inline constexpr Litter puddles{shell::SceneId::Puddle, shell::puddleCount, key::piss_nb,
                                key::pissZone,          key::pissX,         key::pissY};

}  // namespace velmora::club
