/*
 * Drives the game through text commands, as a script would, and checks their answers, their
 * failures and the clock. Commands in one string are separated by semicolons and run in order.
 */
#include <gmock/gmock.h>

#include "stage/shapes.h"
#include "support/scenario.h"

namespace velmora::drive {
namespace {

using Driving = testing::Scenario;

TEST_F(Driving, ATapGoesThroughTheInputToTheHitArea) {
    auto& button = root().add<stage::Clip>("probe");
    button.add<stage::Fill>("", stage::Rect{0, 0, 600, 400}, stage::Color{});
    int clicks = 0;
    button.add<stage::HitArea>("bt", stage::Rect{10, 10, 40, 40}).onClick = [&clicks] { ++clicks; };

    // The first two taps hit the square from 10 to 50, whose middle is 30, 30. The third falls on
    // the fill but outside the square, so the count stays at 2.
    run("tap probe; tap 30 30; tap 300 200");
    EXPECT_EQ(clicks, 2);
    run("set probe.visible 0");
    EXPECT_TRUE(fails("tap probe"));
    // Moves the square to between -90 and -50, off the stage, where no tap can reach it.
    run("set probe.visible 1; set probe.x -100");
    EXPECT_TRUE(fails("tap probe"));
}

TEST_F(Driving, AnswersAreOneLine) {
    root().add<stage::TextField>("probe", stage::Rect{2.5, 7, 10, 10}, stage::TextStyle{}, "two\nlines");
    EXPECT_EQ(run("get probe"), "two\\nlines");
    EXPECT_EQ(run("get probe.x"), "2.5");
    EXPECT_EQ(run("get probe.y"), "7");
    EXPECT_EQ(run("get no.such.thing"), "");
}

TEST_F(Driving, BadCommandsFailAndTheGameGoesOn) {
    for (const char* command : {"dance", "frames", "frames -1", "frames 1.5", "tap nothing", "tap 900 10",
                                "set nothing 1", "set x much", "until x 5 3", "shot /no/such/folder.png"})
        EXPECT_TRUE(fails(command)) << command;
    EXPECT_EQ(run("until splash.visible 1 200"), "ok");
}

TEST_F(Driving, TheClockMovesWithTheFramesAndAcrossARestart) {
    run("frames 15; away 60");
    // 15 frames last 500 ms at 30 a second, and the 60 seconds away add 60,000.
    EXPECT_NEAR(driver().clock().now() - options.startTime, 60'500, 1);
    const double closedAt = driver().clock().now();
    restart(10);
    EXPECT_EQ(driver().clock().now(), closedAt + 10'000);
}

}  // namespace
}  // namespace velmora::drive
