#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "drive/driver.h"
#include "shell/game_root.h"
#include "support/paths.h"

namespace velmora::testing {

/// The whole game in a data folder of its own, played as `velmora-drive` plays it. The game starts when it is
/// first needed, so a test may first change `options`, or put files into `options.dataDir`.
class Scenario : public ::testing::Test {
public:
    Scenario();

    /// Carries out driver commands, divided by line breaks or semicolons, and returns the last answer.
    /// The first that fails ends the test, by an exception that names it.
    std::string run(std::string_view script);
    /// Whether one command fails.
    bool fails(std::string_view command);

    void frames(int count) { driver().frames(count); }
    void tap(std::string_view path) { driver().tap(path); }
    void set(std::string_view path, double value) { driver().set(path, value); }
    std::string get(std::string_view path) { return driver().get(path); }
    /// Not a number where the path has no value.
    double number(std::string_view path);
    /// What left the game since last asked: "sfx:28", "announce:3", "track:6", "open:URL", "quit".
    drive::Events events() { return driver().takeEvents(); }

    /// Closes the game as the window would. Its next use starts it on the same folder, `secondsAway` later.
    void restart(double secondsAway = 0);

    GameRoot& root() { return driver().game().root(); }
    drive::Driver& driver();

    drive::Options options;

private:
    TempDir folder_;
    std::optional<drive::Driver> driver_;
};

}  // namespace velmora::testing
