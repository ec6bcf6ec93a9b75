#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "stage/draw_list.h"

namespace velmora::platform {

/// A video that plays while it downloads, with its sound. Nothing happens behind the game's back: its
/// events come from `advance`, which the game calls once a frame.
class VideoPlayer {
public:
    virtual ~VideoPlayer() = default;

    /// Starts the download. Only an http or https address is fetched; any other fails at once.
    virtual void open(const std::string& url) = 0;
    /// Plays as soon as it can; before that it waits for the bytes that it needs.
    virtual void play() = 0;
    /// Ends playback, its sound and the download, for good.
    virtual void stop() = 0;
    /// Moves playback on by this long and delivers the events that are due.
    virtual void advance(double seconds) = 0;
    /// The picture of the moment: null before the first one and after `stop`. It holds until `advance`.
    virtual const stage::Bitmap* picture() const = 0;

    /// Bytes loaded so far, and in all: 0 while the size is unknown. When the download has ended, the
    /// last of these says the size that it came to.
    std::function<void(std::size_t loaded, std::size_t total)> onProgress;
    /// Playback reached the end.
    std::function<void()> onComplete;
    /// The video could not be downloaded or decoded before it started; nothing more comes from it.
    std::function<void()> onFailure;
};

/// Makes players of streamed videos. Downloaded pictures are decoded by `Media::pictures`.
class Video {
public:
    virtual ~Video() = default;

    [[nodiscard]] virtual std::unique_ptr<VideoPlayer> makePlayer() = 0;
};

}  // namespace velmora::platform
