#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "desktop/settings_file.h"
#include "shell/navigation.h"
#include "shell/persistence.h"
#include "soak_game.h"
#include "support/files.h"
#include "support/paths.h"

namespace velmora::soak {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

constexpr int framesOfPlay = 300;
/// Each suite runs in so many parts, side by side.
constexpr int parts = 8;

/// The numbers of the cases that one part plays, out of `usual`, or `inTheLongRun` under `make soak`.
std::ranges::iota_view<int, int> casesOf(int part, int usual, int inTheLongRun) {
    const int each = count(usual, inTheLongRun) / parts;
    return std::views::iota(part * each + 1, (part + 1) * each + 1);
}

/// A save from an hour in a club of the monkey's, to be damaged.
std::string playedSave() {
    const TempDir folder;
    {
        SoakGame game(folder.path(), 1);
        game.enterClub();
        Monkey monkey(1);
        for (int frame = 0; frame < 20 * 120; ++frame) monkey.play(game);
        shell::saveGo(game.root());
    }
    std::string file = testing::readFile(folder.path() / desktop::FileStore::fileName);
    if (file.size() < 1000) throw std::runtime_error("the club saved no game: " + file);
    return file;
}

/// Each game starts and is played; whatever the folder held, the game goes on from a record that it can
/// play, and what the folder holds then loads. With `aSaveToGoOnFrom`, that record is a saved game.
void playOn(const fs::path& folder, std::uint64_t seed, const platform::Settings& settings = askingSettings(),
            bool aSaveToGoOnFrom = false) {
    SoakGame game(folder, seed, settings);
    game.enterClub();
    EXPECT_TRUE(game.root().userVars.usable()) << game.root().userVars.toJson();
    if (aSaveToGoOnFrom) {
        EXPECT_TRUE(game.root().persistence->playingStoredRecord);
    }
    Monkey monkey(seed);
    for (int frame = 0; frame < framesOfPlay; ++frame) monkey.play(game);
    closeAndCheckSave(game, folder);
}

class DamagedSaves : public ::testing::TestWithParam<int> {};

TEST_P(DamagedSaves, AreSetAsideOrLoadedAndPlayedOn) {
    const std::string save = playedSave();
    std::mt19937_64 random(7 + GetParam());
    int setAside = 0;
    for (const int number : casesOf(GetParam(), 300, 2000)) {
        const TempDir folder;
        testing::writeFile(folder.path() / desktop::FileStore::fileName, damage(save, random));
        // Now and then the copy before it is damaged as well, or is all there is; or it is whole.
        const bool wholeCopyBefore = number % 3 == 1;
        if (number % 3 != 2) {
            testing::writeFile(folder.path() / desktop::FileStore::previousFileName,
                               wholeCopyBefore ? save : damage(save, random));
        }
        if (number % 7 == 0) fs::remove(folder.path() / desktop::FileStore::fileName);
        playOn(folder.path(), number, askingSettings(), wholeCopyBefore);
        if (::testing::Test::HasFatalFailure()) return;
        setAside += fs::exists(fs::path(folder.path() / desktop::FileStore::fileName) += ".damaged-1");
    }
    fmt::print("{} of the damaged saves could not be read and were set aside\n", setAside);
    EXPECT_GT(setAside, 0);
}

INSTANTIATE_TEST_SUITE_P(Parts, DamagedSaves, ::testing::Range(0, parts));

class DamagedCloudAnswers : public ::testing::TestWithParam<int> {};

TEST_P(DamagedCloudAnswers, NeverWipeOutTheGameOrStopIt) {
    const std::string save = playedSave();
    const TempDir folder;
    SoakGame game(folder.path(), 3 + GetParam());
    game.http().cloudRecord = nlohmann::json::parse(save)["userVars"].dump();
    game.enterClub();
    game.root().username = game.root().facebookProfileId = "soak-profile";
    Monkey monkey(3 + GetParam());
    const int answers = count(1000, 20000) / parts;
    while (game.http().answered < answers) {
        shell::loadVarsStart(game.root(), [] { return true; });
        shell::requestServerTime(game.root());
        shell::saveJsonVars(game.root());
        for (int frame = 0; frame < 50; ++frame) monkey.play(game);
        if (game.root().gotoPlace != shell::Place::Club) game.enterClub();
        ASSERT_TRUE(game.root().userVars.has(key::cash));
    }
}

INSTANTIATE_TEST_SUITE_P(Parts, DamagedCloudAnswers, ::testing::Range(0, parts));

/// What the README shows, with everything else that a file may hold.
constexpr std::string_view fullSettings = R"([server]
https_url = "https://localhost:8443"
http_url  = "http://localhost:8080"
promo_url = "http://localhost:8080/"
[social]
profile_id = "1234567890"
app_id = "app"
dialog_url = "https://localhost:8443/dialog"
home_url = "https://localhost:8443/home"
share_pictures = ["https://localhost:8443/1.png", "https://localhost:8443/2.png"]
[analytics]
tracking_id = "UA-1"
[push]
app_id = "push"
sender_number = "42"
[adverts]
interstitial_unit_id = "unit"
video_app_id = "video"
video_zone_id = "zone"
[store]
listing_url = "https://localhost:8443/rate"
[developer]
editor_code = "velmor"
hidden_presses = 10
)";

class DamagedSettings : public ::testing::TestWithParam<int> {};

TEST_P(DamagedSettings, AreRefusedWithAReasonOrPlayedWith) {
    std::mt19937_64 random(11 + GetParam());
    int refused = 0;
    const TempDir folder;
    const fs::path file = folder.path() / "settings.toml";
    for (const int number : casesOf(GetParam(), 300, 3000)) {
        testing::writeFile(file, damage(std::string(fullSettings), random));
        platform::Settings settings;
        try {
            settings = desktop::loadSettings(file);
        } catch (const std::runtime_error& error) {
            ASSERT_TRUE(std::string_view(error.what()).starts_with("cannot use the settings"))
                << error.what();
            ++refused;
            continue;
        }
        playOn(folder.path() / fmt::format("data-{}", number), number, settings);
        if (::testing::Test::HasFatalFailure()) return;
    }
    fmt::print("{} of the damaged settings were refused\n", refused);
    EXPECT_GT(refused, 0);
}

INSTANTIATE_TEST_SUITE_P(Parts, DamagedSettings, ::testing::Range(0, parts));

}  // namespace
}  // namespace velmora::soak
