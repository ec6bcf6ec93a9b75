#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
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

/// The bytes of a file as they come, for a reader on another thread that waits for those that it needs.
class ByteSource {
public:
    void append(std::string_view bytes);
    /// The size that the server announced; a lie only ends the file early.
    void announce(std::size_t total);
    /// No more bytes will come.
    void end();
    /// Wakes the reader, which then gives up.
    void abandon();

    /// For FFmpeg's reading and seeking callbacks.
    static int read(void* source, unsigned char* buffer, int size);
    static std::int64_t seek(void* source, std::int64_t offset, int whence);
    static int abandoned(void* source);

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::string bytes_;
    std::size_t position_ = 0;
    std::size_t announced_ = 0;
    bool ended_ = false;
    bool abandoned_ = false;
};

/// Demuxes and decodes a video on a thread of its own as its bytes arrive, a few frames ahead of whoever
/// takes them. Only MP4 and WebM with H.264, VP8 or VP9 pictures are read; the sound becomes 44100 Hz stereo.
class VideoDecoder : public std::enable_shared_from_this<VideoDecoder> {
public:
    static constexpr int sampleRate = 44100;
    static constexpr int channels = 2;

    /// The thread holds the decoder as long as it runs, so that letting go of it never waits for it.
    static std::shared_ptr<VideoDecoder> start(MediaLimits limits = {});
    explicit VideoDecoder(MediaLimits limits) : limits_(limits) {}
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    /// Tells the thread to give up as soon as it can.
    void abandon();

    ByteSource& bytes() { return source_; }

    /// Whether a picture is ready for the moment `time`, in seconds from the first picture. False while the
    /// decoder is still working on it, true once it has ended.
    bool ready(double time);
    /// The latest picture that is due at `time` and has not been taken yet.
    std::optional<stage::Bitmap> takePicture(double time);
    /// Appends the sound due before `time`.
    void takeSound(double time, std::vector<float>& samples);

    /// Whether it has decoded a picture.
    bool started();
    /// It will decode nothing more: the file has ended, or was broken.
    bool ended();
    /// It has ended, and its last picture is over by `time`.
    bool over(double time);

private:
    struct Picture {
        double time;
        stage::Bitmap bitmap;
    };
    struct Sound {
        double time;
        std::vector<float> samples;
    };
    struct Work;

    void run();
    /// Waits until there is room, false if it should stop.
    bool offer(Picture picture);
    void offer(Sound sound);
    void finish();

    MediaLimits limits_;
    ByteSource source_;
    std::mutex mutex_;
    std::condition_variable taken_;
    std::deque<Picture> pictures_;
    std::deque<Sound> sounds_;
    double queuedSound_ = 0;
    double lastTime_ = 0;
    double frameLength_ = 0;
    bool started_ = false;
    bool ended_ = false;
    bool stopping_ = false;
};

}  // namespace velmora::desktop
