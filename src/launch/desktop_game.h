#pragma once

#include <filesystem>
#include <optional>

#include "app/game.h"
#include "desktop/curl_http.h"
#include "desktop/desktop_services.h"
#include "desktop/file_store.h"
#include "desktop/mixer_audio.h"
#include "desktop/picture_decoder.h"
#include "desktop/system_clock.h"
#include "desktop/video_player.h"
#include "desktop/window.h"
#include "stage/draw_list.h"

namespace velmora::launch {

/// The game as a player starts it: in a window, on this machine's clock, sound, disk and network.
class DesktopGame {
public:
    struct Options {
        /// Full-screen without one.
        std::optional<desktop::PixelSize> windowSize;
        /// $XDG_DATA_HOME/velmora if empty.
        std::filesystem::path dataDir;
        /// The usual file, if it exists, if empty; a named file must exist.
        std::filesystem::path settingsFile;
        std::uint64_t seed = 0;
    };

    /// Throws `std::runtime_error` for a missing display, asset or settings file, or a data folder in use.
    explicit DesktopGame(const Options& options);

    /// Takes the window's input, runs one frame and shows it.
    void showFrame();
    /// Plays at the game's own pace until the window is closed, then keeps what the store holds.
    void runUntilClosed();

    app::Game& game() { return game_; }

private:
    desktop::SystemClock clock_;
    platform::Settings settings_;
    std::filesystem::path assets_;
    desktop::FileStore store_;
    desktop::Window window_;
    desktop::MixerAudio audio_;
    desktop::CurlHttp http_;
    desktop::DesktopServices services_;
    desktop::PictureDecoder pictures_;
    desktop::StreamingVideo video_;
    platform::Platform platform_;
    app::Game game_;
    stage::DrawList list_;
};

}  // namespace velmora::launch
