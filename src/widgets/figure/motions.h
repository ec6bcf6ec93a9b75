/*
 * Declares a builder for each motion, which returns its track for one build and facing, and
 * standing(), which returns a single pose that other motions can start from or end on.
 */
#pragma once

#include "widgets/figure/track.h"

/// The key poses of every motion, by the file that holds them.
namespace velmora::widgets::rig {

// motions_work.cpp
Pose standing(Build build, Facing facing);
// The builders from here on share one signature because motions.cpp keeps them in a single
// std::array, whose elements must have the same type.
Track stand(Build build, Facing facing);
Track walk(Build build, Facing facing);
Track carryCrate(Build build, Facing facing);
Track carryTrash(Build build, Facing facing);
Track serve(Build build, Facing facing);
Track clearTable(Build build, Facing facing);
Track mop(Build build, Facing facing);
Track pickUp(Build build, Facing facing);
Track mixRecords(Build build, Facing facing);

// motions_clients.cpp
Track sit(Build build, Facing facing);
Track urinal(Build build, Facing facing);
Track harass(Build build, Facing facing);
Track fight(Build build, Facing facing);
// Of this group, slap and hurt depend on the build, through standing(); the other four ignore it.
Track slap(Build build, Facing facing);
Track hurt(Build build, Facing facing);

// motions_pole.cpp
Track poleDance(Build build, Facing facing);

// motions_show.cpp
Track pose(Build build, Facing facing);
Track wave(Build build, Facing facing);
Track cheer(Build build, Facing facing);
Track proud(Build build, Facing facing);
Track shocked(Build build, Facing facing);
Track angry(Build build, Facing facing);
Track shrug(Build build, Facing facing);
Track sad(Build build, Facing facing);
Track point(Build build, Facing facing);
Track swoon(Build build, Facing facing);
Track groove(Build build, Facing facing);

}  // namespace velmora::widgets::rig
