#pragma once

#include "widgets/figure/look.h"

namespace velmora::widgets {

/// Seen three-quarters from the front or from behind; either way turned to the right until mirrored.
enum class Facing { Front, Back };

enum class Motion {
    // In the club.
    Stand,
    Walk,
    PoleDance,
    Serve,
    ClearTable,
    Mop,
    CarryCrate,
    CarryTrash,
    Harass,
    Fight,
    MixRecords,
    PickUp,
    Slap,
    Hurt,
    Sit,
    Urinal,
    // On cards, in menus and in the comic. All of these loop.
    Pose,
    Wave,
    Cheer,
    Proud,
    Shocked,
    Angry,
    Shrug,
    Sad,
    Point,
    Swoon,
    Groove,
};
inline constexpr int motionCount = static_cast<int>(Motion::Groove) + 1;

enum class Expression { Smile, Blink, Joy, Wink, Shocked, Angry, Sad, Dazed };
inline constexpr int expressionCount = static_cast<int>(Expression::Dazed) + 1;

/// Motions are timed in frames of the club view.
inline constexpr double motionFramesPerSecond = 20;
/// How far a walker gets across the screen in one such frame, on a diagonal of the floor.
inline constexpr double walkPerFrame = 16.0 / 3;

/// The length of a motion, whose frames are numbered from 1.
int framesOf(Motion motion, Build build, Facing facing);

}  // namespace velmora::widgets
