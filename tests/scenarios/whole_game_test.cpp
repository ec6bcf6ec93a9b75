#include <gmock/gmock.h>

#include "support/whole_game_player.h"

// A player who only taps, drags and lets time pass takes a new game through the tutorial, the first
// evenings and the celebrity's story to the top of the town, and plays on.
namespace velmora::testing {
namespace {

using shell::Panel;

constexpr double hour = 60 * 60;
constexpr double night = 40 * hour;

class WholeGame : public WholeGamePlayer {
protected:
    bool best() { return panel() == static_cast<int>(Panel::BestClub); }
    bool earned(int achievement) { return number("userVars.ac_" + std::to_string(achievement)) >= 2; }

    /// Evenings in the club and nights away, until the condition holds after an evening.
    bool playEvenings(const std::function<bool()>& reached, int most) {
        for (int evening = 1; evening <= most; ++evening) {
            if (!playUntil([&] { return reached() || eveningOver(); }, 4000)) {
                ADD_FAILURE() << "evening " << evening << " never ends: " << state();
                return false;
            }
            if (reached()) return true;
            if (!continued && evening >= 3) {
                // Home for the night by the game menu: the next evening goes on from the local save.
                quitToMainMenu();
                restart(night);
                continueGame();
                EXPECT_EQ(place(), 4) << "not back in the club";
                ++continued;
                continue;
            }
            stepOut(night);
            if (reached()) return true;
        }
        return reached();
    }

    int continued = 0;
};

TEST_F(WholeGame, ANewClubIsTakenToTheTopByTapsAlone) {
    options.seed = 7;
    startNewGame();
    ASSERT_TRUE(playUntil([&] { return tutorialDone(); }, 20000)) << "tutorial stuck: " << state();
    ASSERT_TRUE(playEvenings([&] { return best(); }, 200)) << state();
    EXPECT_EQ(rank(), 1);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(number("userVars.doruvEvents"), 8) << "the celebrity's story is told to its end";
    // Her five conversations, each read, in the order of her story.
    constexpr std::array<std::pair<int, int>, 5> conversations{
        {{34, 41}, {42, 49}, {50, 55}, {56, 61}, {62, 65}}};
    std::vector<int> heard;
    for (const int line : seen) {
        for (int talk = 0; talk < std::ssize(conversations); ++talk) {
            const bool in = line >= conversations[talk].first && line <= conversations[talk].second;
            if (in && (heard.empty() || heard.back() != talk + 1)) heard.push_back(talk + 1);
        }
    }
    EXPECT_THAT(heard, ::testing::ElementsAre(1, 2, 3, 4, 5));
    for (int step = 2; step <= 10; ++step) EXPECT_EQ(entry(step), 2) << "tutorial step " << step;
    EXPECT_GT(done.collected, 0);
    EXPECT_GT(done.billsPaid, 0);
    EXPECT_GT(done.officerPaid, 0);
    EXPECT_GT(done.restocked, 0);
    EXPECT_GT(done.promotions, 0);
    EXPECT_GT(done.hired, 0);
    EXPECT_GT(done.trained, 0);
    EXPECT_GT(done.built, 0);
    for (int achievement : {1, 2, 3, 4, 5, 6, 7, 9, 14, 15, 20})
        EXPECT_TRUE(earned(achievement)) << "achievement " << achievement;

    // The message comes once, and leaves for the rank map; the club plays on from there.
    run("frames 40; tap interr.panell.boxx_55.mc_1; until gotoPlace 2 300; frames 30");
    EXPECT_EQ(number("userVars.clubFinalRankMsg"), 1);
    backIntoClub();
    // With the town won, the evenings grow long: the dancers train and dance.
    eveningLooks = 600;
    const auto rest = [&] {
        return earned(8) && earned(10) && earned(12) && earned(13) && earned(16) && earned(17) &&
               earned(18) && earned(19);
    };
    ASSERT_TRUE(playEvenings(rest, 120)) << state();
    EXPECT_NE(panel(), static_cast<int>(Panel::BestClub)) << "the best-club message came twice";
}

}  // namespace
}  // namespace velmora::testing
