/*
 * Reads the command line, sets up the services that the game runs on and drives it frame by frame
 * until the window closes. `main` declares the options and hands `play` to `runProgram`. `play`
 * builds the platform objects as locals, so they are destroyed in reverse order once the game has
 * been closed.
 */
#include <random>
#include <thread>

#include "app/game.h"
#include "desktop/curl_http.h"
#include "desktop/desktop_services.h"
#include "desktop/file_store.h"
#include "desktop/frame_pacer.h"
#include "desktop/mixer_audio.h"
#include "desktop/paint_masks.h"
#include "desktop/picture_decoder.h"
#include "desktop/process.h"
#include "desktop/program.h"
#include "desktop/settings_file.h"
#include "desktop/system_clock.h"
#include "desktop/video_player.h"
#include "desktop/window.h"
#include "stage/stage.h"

namespace {

using namespace velmora;
using namespace velmora::desktop;

/// Each is empty where the command line does not give it.
struct Arguments {
    std::string windowSize;
    std::filesystem::path dataDir;
    std::filesystem::path settingsFile;
};

/// Only a file that the player named has to exist.
platform::Settings settingsFrom(const std::filesystem::path& named) {
    if (!named.empty()) return loadSettings(named);
    const std::filesystem::path usual = defaultSettingsFile();
    return std::filesystem::exists(usual) ? loadSettings(usual) : platform::Settings{};
}

void runUntilClosed(app::Game& game, Window& window) {
    stage::DrawList list;
    FramePacer pacer(FramePacer::Clock::now());
    while (!window.closed()) {
        window.pollEvents(game.stage().input());
        game.runFrame();
        game.render(list);
        window.show(list);
        // The rate is read anew each frame, so a change applies to the very next wait. At 60 a
        // frame is due about 16.7 ms after the last due time; if that has already passed, the loop
        // goes on at once.
        std::this_thread::sleep_until(pacer.nextDue(FramePacer::Clock::now(), game.stage().frameRate));
    }
}

int play(const Arguments& arguments) {
    SystemClock clock;
    std::optional<PixelSize> size;
    // Parsed before anything is opened, so a malformed size throws before the store or the window
    // exists.
    if (!arguments.windowSize.empty()) size = PixelSize::parse(arguments.windowSize);
    const platform::Settings settings = settingsFrom(arguments.settingsFile);
    const std::filesystem::path assets = findAssets();
    // Opened before the window, so that a folder in use by another copy of the game fails without
    // a window appearing.
    FileStore store(arguments.dataDir.empty() ? defaultDataDir() : arguments.dataDir);
    Window window(size);
    MixerAudio audio(assets / "audio");
    CurlHttp http(settings);
    const DesktopServices services(settings);
    const PictureDecoder pictures;
    // Takes the address of `audio`, which is declared earlier and therefore outlives the video.
    StreamingVideo video(http, &audio);
    const platform::Platform platform{
        settings, audio, store, http, clock, window, services.services(), {&pictures, &video}};

    app::Game game(platform, assets, std::random_device()());
    hitTestByPaint(game.stage().art());
    window.setIcon(game.stage().art().picture("brand/app_icon"));
    // The callback captures `game` by reference, so it is set only after the game is built and may
    // run only while the game lives.
    window.onActive = [&game](bool active) { game.setActive(active); };
    runUntilClosed(game, window);
    game.close();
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
    // `arguments` is captured by reference, so `play` reads the values as they stand when it is
    // called, not as they are here, where nothing has been parsed yet.
    return runProgram(commandLine, argc, argv, [&arguments] { return play(arguments); });
}
