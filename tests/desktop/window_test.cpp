/*
 * Checks the frame schedule, the path of an SDL event through the viewport into the stage's input,
 * and the finished program. The first two are fed hand-made values directly. The last runs the
 * binary through a shell and judges it by its exit status and its text.
 */
#include <gmock/gmock.h>

#include <cstdio>

#include "desktop/frame_pacer.h"
#include "desktop/owned.h"
#include "desktop/player_input.h"
#include "desktop/viewport.h"
#include "stage/clip.h"
#include "support/paths.h"

namespace velmora::desktop {
namespace {

using namespace std::chrono_literals;

TEST(FramePacer, KeepsTheBeatButDoesNotRaceAfterAStall) {
    const FramePacer::Clock::time_point start;
    FramePacer pacer(start);
    // At 25 frames a second the beat is 40 ms. The call at 52 ms gives 80, counted from the last
    // due time and not from 52; after the stall the call's own time is due, and the beat goes on
    // from there: 3000 + 40.
    EXPECT_EQ(pacer.nextDue(start + 5ms, 25), start + 40ms);
    EXPECT_EQ(pacer.nextDue(start + 52ms, 25), start + 80ms);
    EXPECT_EQ(pacer.nextDue(start + 3000ms, 25), start + 3000ms);
    EXPECT_EQ(pacer.nextDue(start + 3005ms, 25), start + 3040ms);
}

TEST(PlayerInput, PressesLandOnTheStageAndAHeldBackKeyCountsOnce) {
    stage::Clip root;
    stage::Input input;
    std::vector<std::string> keys;
    input.onKey.emplace_back([&keys](std::string_view key) { keys.emplace_back(key); });
    const auto send = [&](const SDL_Event& event) {
        // The 800 by 480 stage stands at scale 2 in this window with 200 pixels spare on either
        // side, so x = 100 misses it and x = 300 becomes (300 - 200) / 2 = 50.
        forwardInput(event, Viewport(stage::stageRect, {2000, 960}).toPixels.inverse(), input);
        input.deliver(root);
    };

    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 100}});
    EXPECT_FALSE(input.down());
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 300, .y = 100}});
    EXPECT_TRUE(input.down());
    EXPECT_EQ(input.pointer(), (stage::Point{50, 50}));

    send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    send({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
    send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_AC_BACK}}});
    EXPECT_THAT(keys, ::testing::ElementsAre("back", "back"));
}

TEST(Program, BadInputGivesOneLineThatNamesTheCause) {
    const testing::TempDir home;
    for (const auto& [arguments, cause] : {std::pair{"--bogus", "--bogus"},
                                           {"--window 12", "no size"},
                                           {"--settings nowhere.toml", "nowhere.toml"},
                                           {"", "display"}}) {
        // env -i drops the inherited variables, DISPLAY among them, so the last case has no
        // display to open.
        const std::string command = "env -i HOME='" + home.path().string() + "' SDL_VIDEODRIVER=x11 '" +
                                    (testing::binaryDir() / "velmora").string() + "' " + arguments + " 2>&1";
        Owned<FILE, pclose> pipe(popen(command.c_str(), "r"));
        std::string output(1000, '\0');
        output.resize(std::fread(output.data(), 1, output.size(), pipe.get()));
        // release() hands the pipe over, so it is closed once and the exit status can be read
        // here.
        EXPECT_NE(pclose(pipe.release()), 0) << arguments;
        EXPECT_THAT(output, ::testing::HasSubstr(cause));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

}  // namespace
}  // namespace velmora::desktop
