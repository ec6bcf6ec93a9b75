#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "support/whole_game_player.h"

// One seed and one script give one game: two plays of the same evenings leave the same files behind.
namespace velmora::testing {
namespace {

constexpr double night = 40 * 60 * 60;

/// A player of its own, outside the test that runs it.
class Replay : public WholeGamePlayer {
public:
    void TestBody() override {}
};

using Files = std::map<std::string, std::string>;

/// The tutorial and three evenings, one of them after closing the game; then what the game left on disk.
Files play(std::uint64_t seed) {
    Replay player;
    player.options.seed = seed;
    player.startNewGame();
    EXPECT_TRUE(player.playUntil([&] { return player.tutorialDone(); }, 20000)) << player.state();
    for (int evening = 1; evening <= 3; ++evening) {
        EXPECT_TRUE(player.playUntil([&] { return player.eveningOver(); }, 4000)) << player.state();
        if (evening == 2) {
            player.quitToMainMenu();
            player.restart(night);
            player.continueGame();
        } else {
            player.stepOut(night);
        }
    }
    player.quitToMainMenu();
    player.restart();

    Files files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(player.options.dataDir)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream content;
        content << file.rdbuf();
        files[std::filesystem::relative(entry.path(), player.options.dataDir).string()] = content.str();
    }
    return files;
}

TEST(SameRecord, TheSameSeedAndScriptLeaveTheSameSavedRecord) {
    const Files first = play(11);
    ASSERT_THAT(first, ::testing::Contains(::testing::Key("Velmora_001.json")));
    EXPECT_EQ(play(11), first);
    EXPECT_NE(play(12), first) << "the seed changes nothing";
}

}  // namespace
}  // namespace velmora::testing
