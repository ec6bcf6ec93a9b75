#include <gmock/gmock.h>

#include "support/whole_game_player.h"

// A player who only taps, drags and lets time pass takes a new game through the tutorial, the first
// evenings and the celebrity's story to the top of the town.
namespace velmora::testing {
namespace {

using shell::Panel;

constexpr double hour = 60 * 60;

class WholeGame : public WholeGamePlayer {};

TEST_F(WholeGame, ANewClubIsTakenToTheTopByTapsAlone) {
    options.seed = 7;
    startNewGame();
    ASSERT_TRUE(playUntil([&] { return tutorialDone(); }, 20000)) << "tutorial stuck: " << state();
    const auto best = [&] { return panel() == static_cast<int>(Panel::BestClub); };
    for (int session = 1; session <= 150 && !best(); ++session) {
        ASSERT_TRUE(playUntil([&] { return best() || eveningOver(); }, 4000)) << state();
        if (std::getenv("WHOLE_TRACE") != nullptr)
            std::cerr << "session " << session << ": " << state() << "\n";
        if (best()) break;
        if (session == 3) {
            // Home for the night: the next evening goes on from the local save.
            quitToMainMenu();
            restart(40 * hour);
            continueGame();
            EXPECT_EQ(place(), 4) << "not back in the club";
            continue;
        }
        stepOut(40 * hour);
    }
    EXPECT_TRUE(best()) << state();
    std::string earned;
    for (int n = 1; n <= 20; ++n) earned += get("userVars.ac_" + std::to_string(n)) + " ";
    std::cerr << state() << "\nstory " << get("userVars.doruvEvents") << " achievements " << earned
              << " promoDid " << get("userVars.promoDid_1") << get("userVars.promoDid_2")
              << get("userVars.promoDid_3") << get("userVars.promoDid_4") << " gifts " << done.gifts << "\n";
}

}  // namespace
}  // namespace velmora::testing
