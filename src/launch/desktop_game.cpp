/*
 * Assembles the game from its desktop parts and drives it. Settings and folders are settled first,
 * the devices are built from them, and the game runs on the platform that bundles these. Each
 * frame then goes from window input through game logic to a draw list that the window shows.
 */
#include "launch/desktop_game.h"

#include <thread>

#include "desktop/frame_pacer.h"
#include "desktop/paint_masks.h"
#include "desktop/process.h"
#include "desktop/settings_file.h"
#include "stage/stage.h"

namespace velmora::launch {
namespace {

using namespace velmora::desktop;

/// Only a file that the player named has to exist.
platform::Settings settingsFrom(const std::filesystem::path& named) {
    if (!named.empty()) return loadSettings(named);
    const std::filesystem::path usual = defaultSettingsFile();
    return std::filesystem::exists(usual) ? loadSettings(usual) : platform::Settings{};
}

}  // namespace

// Members are built in the order the class declares them, not in the order of this list, so a new
// member must be declared after whatever it uses.
DesktopGame::DesktopGame(const Options& options)
    : settings_(settingsFrom(options.settingsFile)),
      assets_(findAssets()),
      store_(options.dataDir.empty() ? defaultDataDir() : options.dataDir, {.writeAside = true}),
      window_(options.windowSize),
      audio_(assets_ / "audio"),
      http_(settings_),
      services_(settings_),
      video_(http_, &audio_),
      platform_{
          settings_, audio_, store_, http_, clock_, window_, services_.services(), {&pictures_, &video_}},
      game_(platform_, assets_, options.seed) {
    hitTestByPaint(game_.stage().art());
    window_.setIcon(game_.stage().art().picture("brand/app_icon"));
    // The callback holds this object's address, so the object must stay where it was built.
    window_.onActive = [this](bool active) { game_.setActive(active); };
}

void DesktopGame::showFrame() {
    window_.pollEvents(game_.stage().input());
    game_.runFrame();
    game_.render(list_);
    window_.show(list_);
}

void DesktopGame::runUntilClosed() {
    FramePacer pacer(FramePacer::Clock::now());
    while (!window_.closed()) {
        showFrame();
        // The rate is read again after each frame, so a change made by the game affects the next
        // wait.
        std::this_thread::sleep_until(pacer.nextDue(FramePacer::Clock::now(), game_.stage().frameRate));
    }
    game_.close();
}

}  // namespace velmora::launch
