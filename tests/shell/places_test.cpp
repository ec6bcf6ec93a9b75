/*
 * Moves the root between the loading screen, the club, the sub-menu and the main menu, and checks
 * the state that each move sets up, resets or keeps. Most tests run a TestGame frame by frame and
 * read the root directly; the last uses a driver with a slow store, because it is about the order
 * of disk writes. Values are set to something unlike the defaults before a move, so that a reset
 * and a value kept can be told apart.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "club/panel_slot.h"
#include "drive/driver.h"
#include "shell/navigation.h"
#include "shell/persistence.h"
#include "shell/sound.h"
#include "stage/stage.h"
#include "support/files.h"
#include "support/paths.h"
#include "support/test_game.h"

// The root's places: what each entry sets up, what leaving takes away, and what lasts for the whole run.
namespace velmora::shell {
namespace {

using testing::TestGame;

// Looks at direct children only, which is enough to notice a second sound player added by a later
// menu entry.
int childrenNamed(const GameRoot& root, std::string_view name) {
    return static_cast<int>(
        std::ranges::count_if(root.children(), [name](const auto& child) { return child->name() == name; }));
}

TEST(Places, TheLoadingScreenEntersTheClubOnItsNinetyFirstFrameWhateverTheServerDoes) {
    TestGame game;
    GameRoot& root = game.root();
    gotoLoadingGameplay(root);
    EXPECT_EQ(root.gotoPlace, Place::Loading);
    EXPECT_FALSE(root.timeStampServer);
    game.frames(90);
    EXPECT_EQ(root.gotoPlace, Place::Loading);
    game.frames(1);
    EXPECT_EQ(root.gotoPlace, Place::Club);
    EXPECT_EQ(root.display.frameRate, 20);
    EXPECT_EQ(root.slowmotion, 1.6);
}

TEST(Places, LeavingTheClubUnderAFullScreenPanelTakesEveryClubHandlerAndTheClubPaceAlong) {
    TestGame game;
    GameRoot& root = game.root();
    game.enterClub();
    game.frames(3);
    // The panel has already raised the club's frame rate from 20 to 30, so leaving now must not
    // bring the club's pace back.
    club::openPanel(root, Panel::GameMenu);
    game.frames(3);
    ASSERT_EQ(root.display.frameRate, 30) << "the full-screen panel has switched five loops off";
    const double played = root.userVars[key::timePlayed];

    gotoSubMenu(root);
    EXPECT_EQ(root.gotoPlace, Place::SubMenu);
    EXPECT_EQ(root.display.frameRate, 30);
    EXPECT_EQ(root.slowmotion, 1);
    // At 30 frames a second this is four seconds, time for a surviving one-second job to show
    // itself several times.
    game.frames(120);
    EXPECT_EQ(root.userVars[key::timePlayed], played) << "the one-second job went with the club";
    EXPECT_EQ(root.cnt, nullptr);
    EXPECT_EQ(root.interr, nullptr);

    root.pressed = false;
    root.display.input().press({400, 240});
    game.frames(1);
    EXPECT_TRUE(root.pressed) << "the pointer handlers stay";
    root.display.input().release();
    game.frames(3);
    EXPECT_FALSE(root.pressed);
}

TEST(Places, AMainMenuEntryStartsAfreshButKeepsWhatLastsForTheRun) {
    TestGame game;
    GameRoot& root = game.root();
    // Kept as pointers to check later that the same objects are still there, not new ones of the
    // same name.
    SoundPlayer* const player = root.muzsfx;
    stage::Clip* const editor = root.TestToolMc;
    ASSERT_NE(player, nullptr);
    ASSERT_NE(editor, nullptr);

    chooseLanguage(root, texts::Language::French);
    root.facebookProfileId = "1234";
    root.noMuz = true;
    root.rabate = 25;
    rabateGo(root);
    root.userVars[key::cash] = 12;
    root.userVars[key::clubValue] = 700000;
    clubRank(root);
    game.enterClub();
    game.frames(30);
    // Changed in memory only; the choice of French above went to the store, so French after the
    // menu entry shows that the store was read.
    root.langue = texts::Language::English;

    gotoMainMenu(root);
    game.frames(2);
    EXPECT_EQ(root.gotoPlace, Place::MainMenu);
    EXPECT_EQ(root.userVars[key::cash], 250000);
    EXPECT_EQ(root.userVars[key::clubValue], 1900);
    EXPECT_FALSE(root.userVars.has(key::lastStage));
    EXPECT_EQ(root.rank, 20);
    EXPECT_EQ(root.club.rank[1], 1);
    EXPECT_EQ(root.rabate, 0);
    EXPECT_EQ(root.costMulti, 1);
    EXPECT_EQ(root.cost.buyNewStaff[5], 1870);
    EXPECT_EQ(root.music, Track::MainMenu);
    EXPECT_EQ(root.username, "");

    EXPECT_EQ(root.langue, texts::Language::French) << "read again from the store";
    EXPECT_EQ(root.facebookProfileId, "1234");
    EXPECT_TRUE(root.noMuz);
    EXPECT_EQ(root.muzsfx, player);
    EXPECT_EQ(root.TestToolMc, editor);
    EXPECT_EQ(childrenNamed(root, "muzsfx"), 1);
    // Children are drawn in order, so the first lies beneath the rest.
    EXPECT_EQ(root.children().front()->name(), "muzsfx") << "the sound player stays below everything";
}

TEST(Places, TheClubPutsLessonsLeftUnderWayBackAndPlaysTheStreetOnlyBeforeTheFirstLesson) {
    const struct {
        // A lesson at 2 is done and stays so; one at 1 has not begun. Other values mean it was
        // under way, and entering the club puts it back to 1, as with lesson nine going from 7 to
        // 1. The music still goes by the value before that: 5 plays the main menu track, not the
        // street.
        double lessonTwo;
        Track music;
        double musicTimer;
    } cases[]{
        {1, Track::Street, seconds(44)}, {5, Track::MainMenu, 5 - seconds(1)}, {2, Track::MainMenu, -25}};
    for (const auto& [lessonTwo, music, musicTimer] : cases) {
        SCOPED_TRACE(lessonTwo);
        TestGame game;
        GameRoot& root = game.root();
        root.userVars[key::tuto(2)] = lessonTwo;
        root.userVars[key::tuto(3)] = 2;
        root.userVars[key::tuto(9)] = 7;
        root.userVars[key::notoriety] = 50;
        gotoGameplay(root);
        EXPECT_EQ(root.music, music);
        EXPECT_EQ(root.musicTimer, musicTimer);
        EXPECT_EQ(root.userVars[key::tuto(2)], lessonTwo == 2 ? 2 : 1);
        EXPECT_EQ(root.userVars[key::tuto(3)], 2);
        EXPECT_EQ(root.userVars[key::tuto(9)], 1);
        EXPECT_EQ(root.clientsReach, lessonTwo == 2 ? 8 : 0) << "no client before the second lesson is done";
    }
}

// With the disk slow, a save is still being written when the player moves on; where the game moves on to can
// begin a new game or end the program, so it waits until the save is on the disk.
TEST(Places, LeavingTheClubTheMainMenuAndQuittingWaitForTheSaveBeingWritten) {
    // Declared before the driver, so the folder is removed only after the driver is gone.
    const testing::TempDir folder;
    drive::Options options;
    options.assets = testing::assetsDir();
    options.dataDir = folder.path();
    // The pause holds each write back long enough for the check after saveGo to find the old value
    // on the disk.
    options.store = {.writeAside = true,
                     .whileWriting = [] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); }};
    drive::Driver driver(options);
    GameRoot& root = driver.game().root();
    for (int frame = 0; frame < 1000 && root.gotoPlace != Place::MainMenu; ++frame) driver.frames(1);
    startNewRecord(root);
    gotoGameplay(root);
    driver.frames(2);
    const auto cashOnDisk = [&folder] {
        // Parsing without exceptions lets a missing or unfinished file count as cash 0.
        const auto file =
            nlohmann::json::parse(testing::readFile(folder.path() / "Velmora_001.json"), nullptr, false);
        return file.is_object() && file.contains("userVars") ? file["userVars"].value("cash", 0.0) : 0.0;
    };

    // Quitting comes last, since it closes the game that the other ways need.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"leaving the club", [&root] { gotoSubMenu(root); }},
        {"the main menu", [&root] { gotoMainMenu(root); }},
        {"quitting", [&driver] { driver.game().close(); }},
    };
    double cash = 1000;
    for (const auto& [way, go] : ways) {
        // Every way gets its own amount, 1001 to 1003, so an earlier save cannot pass for this
        // one.
        root.userVars[key::cash] = ++cash;
        saveGo(root);
        // Were the save already on the disk here, the check after the move would prove nothing
        // about waiting.
        ASSERT_NE(cashOnDisk(), cash) << way << ": the save is written aside";
        go();
        EXPECT_EQ(cashOnDisk(), cash) << way;
    }
}

}  // namespace
}  // namespace velmora::shell
