#pragma once

#include <gmock/gmock.h>

#include <utility>

#include "club/characters/cast.h"
#include "club/scene/scene.h"
#include "support/test_game.h"

namespace velmora::club {

/// A club at rank 1 whose tutorial and story are over and whose bills never fall due, so that no panel
/// and no dialogue line gets in the way.
class SettledClub : public testing::TestGame {
public:
    explicit SettledClub(std::uint64_t seed = 1);

    shell::Record& userVars() { return root().userVars; }
    Character& slot(int number) { return scene(root()).character(number); }
    void hire(shell::Row row, int level);
    void open();
};

/// The settled club with nobody in it but the boss, and nobody coming unless a test sends for them.
class ClubFloor : public ::testing::Test, public SettledClub {
protected:
    static constexpr int aMinute = 1200;

    ClubFloor();

    /// Stands in `zone` with energy to spare and no needs; an employee is dressed and rests until ordered.
    Character& bring(Kind kind, Zone zone, int level = 1);
    Character& seatedClient();
    /// Presses the dialogue box's button until the conversation is over.
    void hearOut();

    /// Runs until the character does this; false if it does not within `most` frames.
    [[nodiscard]] bool comesTo(const Character& character, Action action, int most = aMinute);
    [[nodiscard]] bool leaves(const Character& character, int most = aMinute);
    /// Has the order taken up, and runs until the employee is idle again.
    [[nodiscard]] bool carriesOut(Character& employee, Action order, int most = aMinute);
    /// The income since this was last asked.
    double takeIncome() { return std::exchange(userVars()[key::safeCash], 0); }
};

}  // namespace velmora::club
