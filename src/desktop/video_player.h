#pragma once

#include <memory>

#include "desktop/mixer_audio.h"
#include "desktop/video_decoder.h"
#include "platform/http.h"
#include "platform/video.h"

namespace velmora::desktop {

/// Videos whose bytes come through the game's HTTP client and whose sound goes to its mixer, if it has one.
class StreamingVideo final : public platform::Video {
public:
    StreamingVideo(platform::Http& http, SoundSink* sound, MediaLimits limits = {})
        : http_(http), sound_(sound), limits_(limits) {}

    std::unique_ptr<platform::VideoPlayer> makePlayer() override;

private:
    platform::Http& http_;
    SoundSink* sound_;
    MediaLimits limits_;
};

}  // namespace velmora::desktop
