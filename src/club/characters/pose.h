#pragma once

#include "club/characters/kind.h"

namespace velmora::club {

enum class Pose {
    Standing = 1,
    Walking = 2,
    Dancing = 3,
    Serving = 4,
    ClearingTable = 5,
    Mopping = 6,
    Carrying = 7,
    Harassing = 8,
    Fighting = 9,
    Spinning = 10,
    PickingUp = 11,
    Slapping = 12,
    Hurt = 13,
    Seated = 15,
    AtUrinal = 16,
};

/// Towards the viewer or away, and to which side.
enum class Facing { TowardsRight, TowardsLeft, AwayRight, AwayLeft };

inline constexpr int lastAnimationNumber = 136;

/// Animations come in blocks of twenty poses: for each of the three builds one towards the viewer, one away.
constexpr int animationNumber(Kind kind, bool facingAway, Pose pose) {
    const bool woman = kind == Kind::Stripper || kind == Kind::Barmaid || kind == Kind::Celebrity;
    const int build = woman ? 0 : kind == Kind::Bouncer ? 40 : 80;
    return build + (facingAway ? 40 : 20) + static_cast<int>(pose);
}

}  // namespace velmora::club
