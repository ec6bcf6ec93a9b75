#include <random>

#include "desktop/program.h"
#include "launch/desktop_game.h"

namespace {

using namespace velmora;
using namespace velmora::desktop;

/// Each is empty where the command line does not give it.
struct Arguments {
    std::string windowSize;
    std::filesystem::path dataDir;
    std::filesystem::path settingsFile;
};

int play(const Arguments& arguments) {
    launch::DesktopGame::Options options{
        .dataDir = arguments.dataDir, .settingsFile = arguments.settingsFile, .seed = std::random_device()()};
    if (!arguments.windowSize.empty()) options.windowSize = PixelSize::parse(arguments.windowSize);
    launch::DesktopGame game(options);
    game.runUntilClosed();
    return EXIT_SUCCESS;
}

}  // namespace

// Only setting up the command line can throw past runProgram, and only for want of memory.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    Arguments arguments;
    CLI::App commandLine("Velmora, a club-management game.", "velmora");
    commandLine.add_option("--window", arguments.windowSize, "Play in a window, not on the whole screen")
        ->type_name("WxH");
    commandLine.add_option("--data", arguments.dataDir, "The folder of the saved game")->type_name("DIR");
    commandLine.add_option("--settings", arguments.settingsFile, "The settings file")->type_name("FILE");
    return runProgram(commandLine, argc, argv, [&arguments] { return play(arguments); });
}
