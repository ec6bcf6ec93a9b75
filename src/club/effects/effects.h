#pragma once

#include "shell/game_root.h"

namespace velmora::club {

/// Adds the stars and the cash pop-ups to the scene.
void addEffects(GameRoot& root);

/// The per-frame handler of everything light: stars, pop-ups, speech bubbles, the mess, notoriety's decay.
void particulesGameplay(GameRoot& root);

/// Floats an amount up from a point of the scene.
void popUpCash(GameRoot& root, stage::Point source, double amount);

/// The two kinds of mess on the floor.
struct Mess {
    key::Keys<int> zone;
    key::Keys<int> x;
    key::Keys<int> y;
};
inline constexpr Mess bottleMess{key::bottleZone, key::bottleX, key::bottleY};
inline constexpr Mess puddleMess{key::pissZone, key::pissX, key::pissY};
inline constexpr int mainFloorZone = 2;
inline constexpr int toiletsZone = 3;

/// Puts a piece of mess somewhere around the middle of a zone.
void scatter(GameRoot& root, const Mess& mess, int number, int zone);

}  // namespace velmora::club
