#pragma once

#include "shell/game_root.h"

namespace velmora::club {

/// Runs the breaks down and brings at most one rested employee of each type on shift.
void scheduleShifts(GameRoot& root);
/// Takes off shift whoever has no character on the floor.
void checkDebugStaffOnFloor(GameRoot& root);
/// Lets one client in, if there is room.
void admitClient(GameRoot& root);
/// Starts the celebrity's next visit if its time has come, or one that was cut short again.
void inviteCelebrity(GameRoot& root);

}  // namespace velmora::club
