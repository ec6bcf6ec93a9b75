#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <cstdlib>

#include "app/game.h"
#include "desktop/curl_http.h"
#include "desktop/desktop_services.h"
#include "desktop/file_store.h"
#include "desktop/mixer_audio.h"
#include "desktop/paint_masks.h"
#include "desktop/picture_decoder.h"
#include "desktop/process.h"
#include "desktop/system_clock.h"
#include "desktop/temp_dir.h"
#include "desktop/video_player.h"
#include "desktop/window.h"
#include "full_club.h"
#include "platform/settings.h"
#include "stage/stage.h"

extern char** environ;

namespace velmora::bench {
namespace {

using namespace desktop;

/// From nothing to the first frame shown in a window, as the program's main does it.
void LaunchToFirstFrame(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr) return state.SkipWithError("there is no display");
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's loop
        const TempDir folder;
        SystemClock clock;
        const platform::Settings settings;
        const std::filesystem::path assets = findAssets();
        FileStore store(folder.path());
        Window window(PixelSize{1600, 960});
        MixerAudio audio(assets / "audio");
        CurlHttp http(settings);
        const DesktopServices services(settings);
        const PictureDecoder pictures;
        StreamingVideo video(http, &audio);
        const platform::Platform platform{
            settings, audio, store, http, clock, window, services.services(), {&pictures, &video}};
        app::Game game(platform, assets, 1);
        hitTestByPaint(game.stage().art());
        window.setIcon(game.stage().art().picture("brand/app_icon"));
        window.onActive = [&game](bool active) { game.setActive(active); };
        stage::DrawList list;
        window.pollEvents(game.stage().input());
        game.runFrame();
        game.render(list);
        window.show(list);
    }
}
BENCHMARK(LaunchToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

/// What it costs before main: the program and its libraries loaded, and a command line answered.
void ProgramLoads(benchmark::State& state) {
    const std::string program =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "velmora").string();
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's loop
        char* const arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>("--help"), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        if (posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ) != 0) {
            posix_spawn_file_actions_destroy(&actions);
            return state.SkipWithError("cannot start the game");
        }
        int status = 0;
        waitpid(child, &status, 0);
        posix_spawn_file_actions_destroy(&actions);
    }
}
BENCHMARK(ProgramLoads)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace velmora::bench
