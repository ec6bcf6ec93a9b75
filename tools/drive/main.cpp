/*
 * Reads commands from standard input and writes one line of answer for each until the input ends.
 * The options of the command line are read first; the settings, the assets and the save folder
 * follow from them, and then the driver is built. A failed command does not stop the script, but
 * it makes the exit status a failure.
 */
#include <iostream>

#include "desktop/program.h"
#include "desktop/settings_file.h"
#include "desktop/temp_dir.h"
#include "drive/commands.h"
#include "drive/driver.h"

namespace {

using namespace velmora;

int answerCommands(drive::Options options) {
    drive::Driver driver(std::move(options));
    bool failed = false;
    for (std::string line; std::getline(std::cin, line);) {
        const drive::Answer answer = drive::execute(driver, line);
        failed = failed || answer.failed;
        // endl also flushes, so a program that waits for this answer before it sends the next line
        // is not left hanging.
        std::cout << answer.line << std::endl;
    }
    driver.game().close();
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace

// Only setting up the command line can throw past runProgram, and only for want of memory.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    drive::Options options;
    std::string settingsFile;
    std::string size;
    CLI::App commandLine("Plays Velmora without a window, one command a line.", "velmora-drive");
    commandLine.add_option("--seed", options.seed, "One seed and one script always give the same game");
    commandLine.add_option("--data", options.dataDir,
                           "The folder of the saved game; without it, none is kept");
    commandLine.add_option("--settings", settingsFile, "A settings file");
    commandLine.add_option("--size", size, "The size of a shot; 1600x960 without it")->type_name("WxH");

    return desktop::runProgram(commandLine, argc, argv, [&] {
        if (!size.empty()) options.shotSize = desktop::PixelSize::parse(size);
        if (!settingsFile.empty()) options.settings = desktop::loadSettings(settingsFile);
        options.assets = desktop::findAssets();
        // A script must not play over the developer's own saved game.
        std::optional<desktop::TempDir> scratch;
        // scratch is declared outside this condition because the folder must last until
        // answerCommands has returned and its driver is gone.
        if (options.dataDir.empty()) options.dataDir = scratch.emplace().path();
        return answerCommands(std::move(options));
    });
}
