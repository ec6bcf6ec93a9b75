#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "desktop/temp_dir.h"
#include "launch/desktop_game.h"

extern char** environ;

namespace velmora::bench {
namespace {

using namespace desktop;

/// From nothing to the first frame shown in a window, as the program's main does it.
void LaunchToFirstFrame(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr) return state.SkipWithError("there is no display");
    const TempDir folder;
    // No settings file of the developer's gets in.
    setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1);
    int run = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's loop
        const auto start = std::chrono::steady_clock::now();
        auto game = std::make_unique<launch::DesktopGame>(launch::DesktopGame::Options{
            .windowSize = PixelSize{1600, 960}, .dataDir = folder.path() / std::to_string(++run), .seed = 1});
        game->showFrame();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // Closing the game is not part of its launch.
        game.reset();
    }
}
BENCHMARK(LaunchToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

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
