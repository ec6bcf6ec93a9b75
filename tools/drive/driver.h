#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/game.h"
#include "desktop/curl_http.h"
#include "desktop/desktop_services.h"
#include "desktop/file_store.h"
#include "desktop/offscreen.h"
#include "desktop/picture_decoder.h"
#include "desktop/video_player.h"
#include "drive/stand_ins.h"
#include "platform/settings.h"

namespace velmora::drive {

struct Options {
    std::filesystem::path assets;
    std::filesystem::path dataDir;
    std::uint64_t seed = 1;
    platform::Settings settings;
    desktop::PixelSize shotSize{1600, 960};
    /// The device clock at the start, in milliseconds of Unix time: fixed, so that every run is the same.
    double startTime = 1'700'000'000'000;
    /// How the store writes: in the frame that flushes, unless told otherwise.
    desktop::FileStore::Options store;
    /// Plays videos in place of the real player, if given.
    platform::Video* video = nullptr;
};

/// The whole game with the real store, HTTP client and renderer, no window, and a clock that moves with the
/// frames. What cannot be done throws `std::runtime_error` with the reason.
class Driver {
public:
    explicit Driver(Options options);
    ~Driver();

    void frames(int count);
    /// Runs frames until the path reads the value.
    void until(std::string_view path, std::string_view value, int mostFrames);
    /// A press and a release, and the frames until the release has been seen.
    void tap(stage::Point point);
    void tap(std::string_view path);
    /// Queues a key and runs the frames until it has been seen.
    void key(std::string name);

    /// The empty text where there is no value.
    std::string get(std::string_view path);
    void set(std::string_view path, double number);
    /// Waits until no request is under way and no picture that came is still being decoded, and delivers the
    /// answers; the next frame shows the pictures.
    void settle();
    /// What left the game since this was last asked.
    Events takeEvents();

    /// The stage as it would be drawn now; it holds until the next frame runs.
    const stage::DrawList& drawList();
    /// Started when it is first asked for.
    desktop::Offscreen& screen();

    app::Game& game() { return game_; }
    SteppedClock& clock() { return clock_; }
    const RecordingAudio& audio() const { return audio_; }
    const RecordingDevice& device() const { return device_; }
    platform::Store& store() { return store_; }

private:
    void deliverInput();

    Options options_;
    Events events_;
    RecordingAudio audio_{events_};
    RecordingDevice device_{events_};
    SteppedClock clock_{options_.startTime};
    desktop::FileStore store_{options_.dataDir, options_.store};
    desktop::CurlHttp http_{options_.settings};
    desktop::DesktopServices services_{options_.settings};
    desktop::PictureDecoder pictures_;
    desktop::StreamingVideo video_{http_, nullptr};
    platform::Platform platform_{options_.settings,
                                 audio_,
                                 store_,
                                 http_,
                                 clock_,
                                 device_,
                                 services_.services(),
                                 {&pictures_, options_.video != nullptr ? options_.video : &video_}};
    app::Game game_{platform_, options_.assets, options_.seed};
    stage::DrawList drawList_;
    std::unique_ptr<desktop::Offscreen> screen_;
};

}  // namespace velmora::drive
