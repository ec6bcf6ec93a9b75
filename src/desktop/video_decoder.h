#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "stage/draw_list.h"

namespace velmora::desktop {

/// What a video may be, at most.
struct MediaLimits {
    /// Its download is cut off beyond this.
    std::size_t largestFile = std::size_t{64} << 20;
    /// A file that claims more is refused before anything is decoded.
    int largestSide = 4096;
    /// Its pictures are scaled down to fit, never up: the stage at twice its size.
    int shownWidth = 1600;
    int shownHeight = 960;
    /// Decoded ahead of playback.
    int queuedFrames = 6;
    double queuedSoundSeconds = 8;
    /// A silent server is given up after this; so is a video that has waited this long for a picture.
    int patienceSeconds = 15;
};

/// Demuxes and decodes a video on a thread of its own as its bytes arrive, a few frames ahead of whoever
/// takes them. Only MP4 and WebM with H.264, VP8 or VP9 pictures are read; the sound becomes 44100 Hz stereo.
///
/// The decoding is done by the module velmora-video (src/video/), which alone links FFmpeg: the game loads
/// it, and FFmpeg with it, when it first starts a video, so that none of those libraries slows its start.
class VideoDecoder {
public:
    static constexpr int sampleRate = 44100;
    static constexpr int channels = 2;

    /// The thread holds the decoder as long as it runs, so that letting go of it never waits for it. Null if
    /// the module cannot be loaded, which is said once on standard error.
    static std::shared_ptr<VideoDecoder> start(MediaLimits limits = {});

    VideoDecoder() = default;
    virtual ~VideoDecoder() = default;
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    /// The bytes of the file as they come.
    virtual void append(std::string_view bytes) = 0;
    /// The size that the server announced; a lie only ends the file early.
    virtual void announce(std::size_t total) = 0;
    /// No more bytes will come.
    virtual void end() = 0;
    /// Tells the thread to give up as soon as it can.
    virtual void abandon() = 0;

    /// Whether a picture is ready for the moment `time`, in seconds from the first picture. False while the
    /// decoder is still working on it, true once it has ended.
    virtual bool ready(double time) = 0;
    /// The latest picture that is due at `time` and has not been taken yet.
    virtual std::optional<stage::Bitmap> takePicture(double time) = 0;
    /// Appends the sound due before `time`.
    virtual void takeSound(double time, std::vector<float>& samples) = 0;

    /// Whether it has decoded a picture.
    virtual bool started() = 0;
    /// It will decode nothing more: the file has ended, or was broken.
    virtual bool ended() = 0;
    /// It has ended, and its last picture is over by `time`.
    virtual bool over(double time) = 0;
};

}  // namespace velmora::desktop

/// The one entry point of the module: starts a decoder and hands it over.
extern "C" void velmora_start_video_decoder(const velmora::desktop::MediaLimits& limits,
                                            std::shared_ptr<velmora::desktop::VideoDecoder>& decoder);

namespace velmora::desktop {

using StartVideoDecoder = decltype(&velmora_start_video_decoder);

/// The module's files in the order in which they are tried: beside the program, in the tree that it was built
/// in; then where an installation puts it, found from the program's own folder so that a moved prefix works.
std::vector<std::filesystem::path> videoModuleFiles();

/// The entry point of the first of these files that exists, loaded for good. Null, having said why on
/// standard error, if there is none or it cannot be loaded.
StartVideoDecoder openVideoModule(std::span<const std::filesystem::path> files);

}  // namespace velmora::desktop
