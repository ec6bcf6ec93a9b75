#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/game.h"
#include "shell/game_root.h"

namespace velmora::testing {

/// The whole game at its main menu, with the real assets, a store in memory, a clock that moves with the
/// frames, and no network.
class TestGame {
public:
    explicit TestGame(std::uint64_t seed = 1);
    ~TestGame();

    app::Game& game() { return *game_; }
    GameRoot& root() { return game_->root(); }

    void frames(int count);
    /// Runs frames until the condition holds; false if it does not within `most`.
    [[nodiscard]] bool until(const std::function<bool()>& condition, int most);
    /// Goes straight to the club, with the record as it stands.
    void enterClub();

    /// The effects played since this was last asked.
    std::vector<shell::Sfx> takeEffects();

private:
    struct Machine;
    std::unique_ptr<Machine> machine_;
    std::unique_ptr<app::Game> game_;
};

}  // namespace velmora::testing
