#pragma once

#include <gtest/gtest.h>

#include "club/panel_slot.h"
#include "support/test_game.h"

namespace velmora::testing {

/// Makes `userVars` a bought club whose tutorial and promotions are behind it, and whose next change of
/// rank is far off.
void buyTheClub(shell::Record& userVars);

/// A bought club whose tutorial is behind it, and whose next change of rank is far off.
struct RunningClub : ::testing::Test {
    RunningClub();

    /// Enters the club and lets the HUD bar settle.
    void enter();
    void show(shell::Panel panel);
    /// Presses and releases on the middle of a button of the panel that is shown.
    void tap(const std::string& button);
    std::string get(std::string_view path) { return game.game().find(path).text(); }

    TestGame game;
    GameRoot& root = game.root();
    shell::Record& userVars = root.userVars;
};

}  // namespace velmora::testing
