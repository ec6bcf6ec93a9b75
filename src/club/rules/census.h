#pragma once

#include "shell/game_root.h"

// The periodic check's count of what is on the floor.
namespace velmora::club {

void checkClean(GameRoot& root);
void checkStaffOnStage(GameRoot& root);
void checkPeopleOnFloor(GameRoot& root);
void checkClientsReach(GameRoot& root);
/// Shows the furniture at its levels, unless an upgrade is being previewed.
void checkObUpgrades(GameRoot& root);
void checkTipsTimer(GameRoot& root);

inline constexpr int mostClients = 8;
int clientsPresent(const GameRoot& root);

}  // namespace velmora::club
