#pragma once

#include "shell/game_root.h"

namespace velmora::club {

/// The rank from which each promotion is open, and each of the celebrity's four visits comes.
inline constexpr Numbered<int, shell::promotionCount> promotionRanks{{19, 16, 13, 10}};
/// `doruvEvents` once the celebrity's story has been told.
inline constexpr double storyComplete = 8;

/// Runs trainings and constructions on by `step` ticks, and completes those that end.
void checkUpgradesTimer(GameRoot& root, double step = shell::ticksPerSecond);
/// Lifts notoriety to the floor that the club's upgrades give it.
void checkNotoriety(GameRoot& root);
/// One frame of notoriety's decay and of the promotions' lock times.
void ageNotoriety(GameRoot& root);
void checkUnlockPromo(GameRoot& root);

/// The cheer of an employee who is hired or trained.
shell::Sfx pleasedVoice(shell::StaffType type);

}  // namespace velmora::club
