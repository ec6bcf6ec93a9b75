// The module velmora-video: the game's only code that calls FFmpeg, loaded when the first video starts.
#include "desktop/video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace velmora::desktop {
namespace {

constexpr int ioBufferSize = 32 * 1024;
constexpr int decoderThreads = 2;
/// A stream whose pictures all fail to decode is not worth waiting for.
constexpr int mostFailedPackets = 50;
/// Seconds between two pictures beyond which a file is not believed.
constexpr double maxGap = 1;

// Names of FFmpeg's own demuxers, compared in avformat_open_input. A file recognised as anything
// else fails to open there, so `Input::get` gives null and `run` goes straight on to `finish`.
constexpr const char* videoFormats = "mov,mp4,m4a,3gp,3g2,mj2,matroska,webm";
constexpr const char* videoCodecs = "h264,vp8,vp9,aac,opus,vorbis,mp3";

// Turns FFmpeg's free functions, which take the address of a pointer so that they can null it,
// into deleters. The address passed is that of the deleter's own parameter, so only this copy is
// nulled.
template <class T, void (*Free)(T**)>
struct FreedBy {
    void operator()(T* pointer) const { Free(&pointer); }
};

using FrameOwner = std::unique_ptr<AVFrame, FreedBy<AVFrame, av_frame_free>>;
using PacketOwner = std::unique_ptr<AVPacket, FreedBy<AVPacket, av_packet_free>>;
using CodecOwner = std::unique_ptr<AVCodecContext, FreedBy<AVCodecContext, avcodec_free_context>>;
using ResamplerOwner = std::unique_ptr<SwrContext, FreedBy<SwrContext, swr_free>>;

// sws_freeContext takes the pointer itself and not its address, so `FreedBy` does not fit it.
struct ScalerFree {
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

/// The bytes of a file as they come, for a reader on another thread that waits for those that it needs.
class ByteSource {
public:
    void append(std::string_view bytes);
    void announce(std::size_t total);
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
    // Everything received so far, from the start of the file. Nothing is dropped after it is read,
    // because a demuxer may seek back.
    std::string bytes_;
    // Where the next `read` starts. `seek` may set it beyond the end of `bytes_`, and `read` then
    // waits for those bytes.
    std::size_t position_ = 0;
    // 0 stands for a size not known.
    std::size_t announced_ = 0;
    bool ended_ = false;
    bool abandoned_ = false;
};

/// Nested files, playlists and references to other addresses are never opened.
int refuseToOpen(AVFormatContext* /*format*/, AVIOContext** /*io*/, const char* /*url*/, int /*flags*/,
                 AVDictionary** /*options*/) {
    return AVERROR(EPERM);
}

void quietLibraries() {
    // The log level is global to FFmpeg. A static local is initialised once, even when two
    // decoding threads arrive here together.
    static const bool once = [] {
        av_log_set_level(AV_LOG_FATAL);
        return true;
    }();
    (void)once;
}

/// A demuxer that reads from a `ByteSource` and nothing else.
class Input {
public:
    // Opening and probing already call `ByteSource::read`, so this constructor blocks until enough
    // bytes have come, or the source has ended or been abandoned. After a failure `get` gives
    // null, and the destructor still frees what was made. The source must outlive this object, as
    // the callbacks keep its address.
    Input(ByteSource& source, const char* formats, const char* codecs) {
        quietLibraries();
        auto* buffer = static_cast<unsigned char*>(av_malloc(ioBufferSize));
        io_ = avio_alloc_context(buffer, ioBufferSize, 0, &source, &ByteSource::read, nullptr,
                                 &ByteSource::seek);
        if (io_ == nullptr) {
            av_free(buffer);
            return;
        }
        AVFormatContext* format = avformat_alloc_context();
        if (format == nullptr) return;
        format->pb = io_;
        // Tells libavformat that `pb` belongs to the caller, so closing the format leaves it for
        // `close` to free.
        format->flags |= AVFMT_FLAG_CUSTOM_IO;
        // FFmpeg polls this while it works and gives up on a nonzero answer, so abandoning takes
        // effect even when no `read` is waiting.
        format->interrupt_callback = {&ByteSource::abandoned, &source};
        format->format_whitelist = av_strdup(formats);
        format->codec_whitelist = av_strdup(codecs);
        format->protocol_whitelist = av_strdup("");
        format->io_open = &refuseToOpen;
        // On failure it frees the context itself.
        if (avformat_open_input(&format, nullptr, nullptr, nullptr) < 0) return;
        format_ = format;
        if (avformat_find_stream_info(format_, nullptr) < 0) close();
    }
    ~Input() { close(); }
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    AVFormatContext* get() const { return format_; }

private:
    void close() {
        // The format goes first because it still refers to `io_`. Both calls null their pointers,
        // so the destructor can run this again after the constructor has.
        if (format_ != nullptr) avformat_close_input(&format_);
        if (io_ != nullptr) {
            // Freed through the context and not through the pointer first allocated, because
            // FFmpeg may have put another buffer in its place.
            av_freep(&io_->buffer);
            avio_context_free(&io_);
        }
    }

    AVIOContext* io_ = nullptr;
    AVFormatContext* format_ = nullptr;
};

// Sizes of zero fail too, so a stream whose size the probing did not find is turned down.
bool fits(const AVCodecParameters& parameters, const MediaLimits& limits) {
    return parameters.width > 0 && parameters.height > 0 && parameters.width <= limits.largestSide &&
           parameters.height <= limits.largestSide;
}

CodecOwner openDecoder(const AVStream& stream, const MediaLimits& limits) {
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    if (codec == nullptr) return nullptr;
    CodecOwner context(avcodec_alloc_context3(codec));
    if (!context || avcodec_parameters_to_context(context.get(), stream.codecpar) < 0) return nullptr;
    context->thread_count = decoderThreads;
    // One operand is widened first so that the product is not computed as an int. The limit bounds
    // the area of what the decoder meets later in the stream; `convert` checks the sides again for
    // each frame.
    context->max_pixels = static_cast<std::int64_t>(limits.largestSide) * limits.largestSide;
    context->pkt_timebase = stream.time_base;
    if (avcodec_open2(context.get(), codec, nullptr) < 0) return nullptr;
    return context;
}

/// Fits a picture into the shown size, never enlarging it, on whole even pixels.
std::pair<int, int> shownSize(int width, int height, const MediaLimits& limits) {
    // The smaller ratio decides, with 1.0 as its cap. A picture of 1920 by 800 shown within 960 by
    // 540 has the ratios 0.5 and 0.675, so it becomes 960 by 400.
    const double scale = std::min({1.0, static_cast<double>(limits.shownWidth) / width,
                                   static_cast<double>(limits.shownHeight) / height});
    const auto side = [scale](int length) {
        // A very thin picture could lose its short side: 1 pixel at a scale of 0.3 rounds to 0,
        // and the scaler needs at least 1.
        return std::max(1, static_cast<int>(std::lround(length * scale)));
    };
    return {side(width), side(height)};
}

/// Converts a decoded picture; BGRA in memory is 0xAARRGGBB in a little-endian word.
class Converter {
public:
    std::optional<stage::Bitmap> convert(const AVFrame& frame, const MediaLimits& limits) {
        // Checked for each frame, since a stream can change its picture size midway, after `fits`
        // has looked at it.
        if (frame.width <= 0 || frame.height <= 0 || frame.width > limits.largestSide ||
            frame.height > limits.largestSide)
            return std::nullopt;
        const auto [width, height] = shownSize(frame.width, frame.height, limits);
        // sws_getCachedContext returns the old scaler if sizes and format are unchanged, and
        // otherwise frees it and makes another. Ownership is therefore given up before the call;
        // keeping it would free the old scaler twice.
        scaler_.reset(sws_getCachedContext(scaler_.release(), frame.width, frame.height,
                                           static_cast<AVPixelFormat>(frame.format), width, height,
                                           AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!scaler_) return std::nullopt;
        stage::Bitmap bitmap{width, height,
                             std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
        std::uint8_t* planes[] = {reinterpret_cast<std::uint8_t*>(bitmap.pixels.data()), nullptr, nullptr,
                                  nullptr};
        // Four bytes a pixel and no padding between rows, to match the layout of the vector.
        const int strides[] = {width * 4, 0, 0, 0};
        if (sws_scale(scaler_.get(), frame.data, frame.linesize, 0, frame.height, planes, strides) != height)
            return std::nullopt;
        return bitmap;
    }

private:
    std::unique_ptr<SwsContext, ScalerFree> scaler_;
};

double secondsOf(std::int64_t timestamp, AVRational base) {
    return static_cast<double>(timestamp) * av_q2d(base);
}

void ByteSource::append(std::string_view bytes) {
    {
        const std::lock_guard lock(mutex_);
        // Growing the string may move its storage, which is why `read` copies out of it under the
        // same lock.
        bytes_.append(bytes);
    }
    arrived_.notify_all();
}

void ByteSource::announce(std::size_t total) {
    const std::lock_guard lock(mutex_);
    // Nobody is woken, because `read` does not wait for this value; only `seek` uses it.
    announced_ = total;
}

void ByteSource::end() {
    {
        const std::lock_guard lock(mutex_);
        ended_ = true;
    }
    arrived_.notify_all();
}

void ByteSource::abandon() {
    {
        const std::lock_guard lock(mutex_);
        abandoned_ = true;
    }
    arrived_.notify_all();
}

int ByteSource::read(void* context, unsigned char* buffer, int size) {
    auto& source = *static_cast<ByteSource*>(context);
    std::unique_lock lock(source.mutex_);
    source.arrived_.wait(lock, [&source] {
        return source.abandoned_ || source.ended_ || source.position_ < source.bytes_.size();
    });
    // Tested before the position, so that an abandoned reader stops even with bytes left to read.
    if (source.abandoned_) return AVERROR_EXIT;
    // Reached only once the source has ended, as the wait above would otherwise still be going on.
    if (source.position_ >= source.bytes_.size()) return AVERROR_EOF;
    const std::size_t count =
        std::min(static_cast<std::size_t>(std::max(size, 0)), source.bytes_.size() - source.position_);
    // NOLINTNEXTLINE(bugprone-not-null-terminated-result): bytes of a video, not a text
    std::memcpy(buffer, source.bytes_.data() + source.position_, count);
    source.position_ += count;
    return static_cast<int>(count);
}

std::int64_t ByteSource::seek(void* context, std::int64_t offset, int whence) {
    auto& source = *static_cast<ByteSource*>(context);
    const std::lock_guard lock(source.mutex_);
    // Once the end has come, the real size overrules the announced one. While neither is known
    // this is -1, and seeks from the end fail.
    const std::int64_t known = source.ended_           ? static_cast<std::int64_t>(source.bytes_.size())
                               : source.announced_ > 0 ? static_cast<std::int64_t>(source.announced_)
                                                       : -1;
    std::int64_t from = 0;
    switch (whence & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE: return known;
        case SEEK_SET: break;
        case SEEK_CUR: from = static_cast<std::int64_t>(source.position_); break;
        case SEEK_END:
            if (known < 0) return -1;
            from = known;
            break;
        default: return -1;
    }
    // The first test refuses results below 0. A position beyond what has arrived is allowed up to
    // the known size: with 1000 bytes announced and 200 here, -100 from the end gives 900, where
    // `read` waits.
    if (offset < -from || (known >= 0 && from + offset > known)) return -1;
    source.position_ = static_cast<std::size_t>(from + offset);
    return from + offset;
}

int ByteSource::abandoned(void* context) {
    auto& source = *static_cast<ByteSource*>(context);
    const std::lock_guard lock(source.mutex_);
    return source.abandoned_ ? 1 : 0;
}

/// Decodes on a thread of its own, which holds it until it ends.
class StreamDecoder final : public VideoDecoder {
public:
    explicit StreamDecoder(MediaLimits limits) : limits_(limits) {}

    void append(std::string_view bytes) override { source_.append(bytes); }
    void announce(std::size_t total) override { source_.announce(total); }
    void end() override { source_.end(); }
    void abandon() override;

    bool ready(double time) override;
    std::optional<stage::Bitmap> takePicture(double time) override;
    void takeSound(double time, std::vector<float>& samples) override;

    bool started() override;
    bool ended() override;
    bool over(double time) override;

    void run();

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
    // Seconds of sound in `sounds_`, raised by `offer` and lowered by `takeSound`.
    double queuedSound_ = 0;
    // The latest time of the pictures offered, kept after they are taken because `over` needs it.
    double lastTime_ = 0;
    // Seconds that one picture lasts. `run` sets it without the lock, before the first `offer` or
    // `finish`. `ready` and `over` read it only after finding a queued picture or `ended_`, which
    // are set later under the mutex, so the order of their conditions matters.
    double frameLength_ = 0;
    bool started_ = false;
    bool ended_ = false;
    bool stopping_ = false;
};

/// What the decoding thread holds; none of it is shared.
struct StreamDecoder::Work {
    explicit Work(ByteSource& source) : input(source, videoFormats, videoCodecs) {}

    Input input;
    int pictureStream = -1;
    int soundStream = -1;
    CodecOwner pictureCodec;
    CodecOwner soundCodec;
    ResamplerOwner resampler;
    Converter converter;
    FrameOwner frame{av_frame_alloc()};
    PacketOwner packet{av_packet_alloc()};
    std::optional<double> firstTime;
    // Negative until the first picture has been given a time.
    double lastPicture = -1;
    double soundTime = -1;
    int failures = 0;
};

void StreamDecoder::abandon() {
    {
        // The decoding thread may be waiting in either of two places, for room in `offer` or for
        // bytes in `ByteSource::read`, so both are woken. This lock is released before the source
        // takes its own.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    taken_.notify_all();
    source_.abandon();
}

bool StreamDecoder::ready(double time) {
    const std::lock_guard lock(mutex_);
    // The newest picture has to reach past `time`: at 25 pictures a second, one at 2.00 covers
    // times below 2.04. After the end the answer is always true, since no more pictures will come
    // to wait for.
    return ended_ || (!pictures_.empty() && pictures_.back().time + frameLength_ > time);
}

std::optional<stage::Bitmap> StreamDecoder::takePicture(double time) {
    std::optional<stage::Bitmap> due;
    {
        const std::lock_guard lock(mutex_);
        // Late pictures are skipped. With 0.00, 0.04 and 0.08 queued, a time of 0.05 returns the
        // second, discards the first and leaves the third. An empty result means that no new
        // picture is due.
        while (!pictures_.empty() && pictures_.front().time <= time) {
            due = std::move(pictures_.front().bitmap);
            pictures_.pop_front();
        }
    }
    if (due) taken_.notify_all();
    return due;
}

void StreamDecoder::takeSound(double time, std::vector<float>& samples) {
    bool took = false;
    {
        const std::lock_guard lock(mutex_);
        while (!sounds_.empty() && sounds_.front().time <= time) {
            const std::vector<float>& block = sounds_.front().samples;
            samples.insert(samples.end(), block.begin(), block.end());
            // The samples of all channels lie in one vector, hence the division by both rate and
            // channels. This must mirror the sum in `offer`, or the limit there would drift.
            queuedSound_ -= static_cast<double>(block.size()) / (sampleRate * channels);
            sounds_.pop_front();
            took = true;
        }
    }
    if (took) taken_.notify_all();
}

bool StreamDecoder::started() {
    const std::lock_guard lock(mutex_);
    return started_;
}

bool StreamDecoder::ended() {
    const std::lock_guard lock(mutex_);
    return ended_;
}

bool StreamDecoder::over(double time) {
    const std::lock_guard lock(mutex_);
    // Gives the last picture its full length. For a file that could not be opened both terms are
    // 0, so it is over from the start.
    return ended_ && pictures_.empty() && time >= lastTime_ + frameLength_;
}

bool StreamDecoder::offer(Picture picture) {
    std::unique_lock lock(mutex_);
    // Holds the decoder back so that the queue never exceeds `queuedFrames` pictures.
    // `takePicture` and `abandon` wake it, and so does `takeSound`, after which the condition is
    // tested again.
    taken_.wait(lock,
                [this] { return stopping_ || static_cast<int>(pictures_.size()) < limits_.queuedFrames; });
    if (stopping_) return false;
    // Set by the first picture and not by sound.
    started_ = true;
    lastTime_ = std::max(lastTime_, picture.time);
    pictures_.push_back(std::move(picture));
    return true;
}

void StreamDecoder::offer(Sound sound) {
    std::unique_lock lock(mutex_);
    // A file of sound without pictures waits here, and its player gives up on it.
    taken_.wait(lock, [this] { return stopping_ || queuedSound_ < limits_.queuedSoundSeconds; });
    // The caller is not told. Decoding then ends at the next picture offered or the next read from
    // the source.
    if (stopping_) return;
    // Added after the test, so the queue can pass its limit by part of one block.
    queuedSound_ += static_cast<double>(sound.samples.size()) / (sampleRate * channels);
    sounds_.push_back(std::move(sound));
}

void StreamDecoder::finish() {
    const std::lock_guard lock(mutex_);
    ended_ = true;
}

void StreamDecoder::run() {
    Work work(source_);
    AVFormatContext* format = work.input.get();
    if (format != nullptr) {
        work.pictureStream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        work.soundStream = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    }
    if (format != nullptr && work.pictureStream >= 0 &&
        fits(*format->streams[work.pictureStream]->codecpar, limits_)) {
        const AVStream& stream = *format->streams[work.pictureStream];
        work.pictureCodec = openDecoder(stream, limits_);
        const AVRational rate = av_guess_frame_rate(format, format->streams[work.pictureStream], nullptr);
        constexpr double fallbackRate = 30;
        // The guessed rate may be absent or absurd. 25/1 gives 0.04 seconds a picture, no rate
        // gives 1/30, and 1000/1 is clamped to give 1/120.
        const double perSecond = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : fallbackRate;
        frameLength_ = 1 / std::clamp(perSecond, 1.0, 120.0);
    }
    // Sound is optional: if a step of its setup fails, the pictures play without it.
    if (work.pictureCodec && work.soundStream >= 0) {
        work.soundCodec = openDecoder(*format->streams[work.soundStream], limits_);
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        SwrContext* resampler = nullptr;
        AVCodecContext* sound = work.soundCodec.get();
        if (sound != nullptr && sound->sample_rate > 0 &&
            swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_FLT, sampleRate, &sound->ch_layout,
                                sound->sample_fmt, sound->sample_rate, 0, nullptr) == 0 &&
            swr_init(resampler) == 0) {
            work.resampler.reset(resampler);
        } else {
            swr_free(&resampler);
            // Without its codec, sound packets find no decoder in the loop below, so `drain` never
            // meets an empty resampler.
            work.soundCodec.reset();
        }
    }

    // Takes the frames that a decoder has ready, converts them and queues them. False means that a
    // picture was refused because of `abandon`, and that decoding should stop.
    const auto drain = [this, &work](AVCodecContext& codec, bool pictures) {
        while (avcodec_receive_frame(&codec, work.frame.get()) == 0) {
            const AVFrame& frame = *work.frame;
            const AVRational base =
                work.input.get()->streams[pictures ? work.pictureStream : work.soundStream]->time_base;
            const std::int64_t stamp = frame.best_effort_timestamp;
            if (pictures) {
                // The time expected if pictures follow each other evenly, used where a stamp is
                // missing or not believed.
                const double next = work.lastPicture < 0 ? 0 : work.lastPicture + frameLength_;
                double time = next;
                if (stamp != AV_NOPTS_VALUE) {
                    const double raw = secondsOf(stamp, base);
                    // Times count from the first picture, so a stream that starts at 1.40 gives 0,
                    // and then 0.04 for a stamp of 1.44.
                    if (!work.firstTime) work.firstTime = raw;
                    time = std::max(0.0, raw - *work.firstTime);
                }
                // Without a stamp on the first picture the origin is 0. Having an origin is also
                // what lets sound through below.
                if (!work.firstTime) work.firstTime = 0;
                // A file that jumps far ahead would otherwise hold its picture for as long as it says.
                if (work.lastPicture >= 0 && time > next + maxGap) time = next;
                work.lastPicture = std::max(work.lastPicture, time);
                std::optional<stage::Bitmap> bitmap = work.converter.convert(frame, limits_);
                if (bitmap && !offer({time, std::move(*bitmap)})) return false;
            } else if (work.firstTime) {
                if (work.soundTime < 0) {
                    // Only the start is taken from a stamp; from then on the time advances by the
                    // samples made, so blocks join without gaps. While it is negative it is taken
                    // anew. A block of 0.03 seconds at -0.02 is dropped below, and the next one
                    // starts at 0.01.
                    work.soundTime = stamp != AV_NOPTS_VALUE ? secondsOf(stamp, base) - *work.firstTime : 0;
                }
                // An upper bound that includes samples held back inside the resampler. The vector
                // is cut to the real number after the conversion.
                const int room = swr_get_out_samples(work.resampler.get(), frame.nb_samples);
                if (room <= 0) continue;
                std::vector<float> samples(static_cast<std::size_t>(room) * channels);
                // One pointer is enough, because AV_SAMPLE_FMT_FLT interleaves the channels in a
                // single plane.
                auto* out = reinterpret_cast<std::uint8_t*>(samples.data());
                const int made =
                    swr_convert(work.resampler.get(), &out, room,
                                const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples);
                if (made <= 0) continue;
                samples.resize(static_cast<std::size_t>(made) * channels);
                const double time = work.soundTime;
                work.soundTime += static_cast<double>(made) / sampleRate;
                // Sound from before the first picture is dropped, so that the two start together.
                if (time >= 0) offer({time, std::move(samples)});
            }
        }
        return true;
    };

    bool going = work.pictureCodec != nullptr;
    // Waits inside `ByteSource::read` while bytes are missing. A negative result is the end of the
    // file, an error or an abandoned source.
    while (going && av_read_frame(format, work.packet.get()) >= 0) {
        AVPacket& packet = *work.packet;
        const bool pictures = packet.stream_index == work.pictureStream;
        AVCodecContext* codec = pictures                                  ? work.pictureCodec.get()
                                : packet.stream_index == work.soundStream ? work.soundCodec.get()
                                                                          : nullptr;
        if (codec != nullptr) {
            if (avcodec_send_packet(codec, &packet) < 0 && pictures)
                going = ++work.failures < mostFailedPackets;
            // `drain` stands first so that it runs even when `going` has just turned false.
            // Emptying the decoder after each packet also keeps it from refusing the next one for
            // want of room.
            going = drain(*codec, pictures) && going;
        }
        av_packet_unref(&packet);
    }
    if (going) {
        for (AVCodecContext* codec : {work.pictureCodec.get(), work.soundCodec.get()}) {
            if (codec == nullptr) continue;
            // A null packet says that no more will come, and the decoder hands out the frames it
            // held back for reordering and for its threads.
            avcodec_send_packet(codec, nullptr);
            if (!drain(*codec, codec == work.pictureCodec.get())) break;
        }
    }
    // Reached on every path, also when nothing could be opened, so that callers polling `ready` or
    // `ended` get their answer.
    finish();
}

}  // namespace
}  // namespace velmora::desktop

extern "C" void velmora_start_video_decoder(const velmora::desktop::MediaLimits& limits,
                                            std::shared_ptr<velmora::desktop::VideoDecoder>& decoder) {
    auto started = std::make_shared<velmora::desktop::StreamDecoder>(limits);
    // The thread has a reference of its own, so the decoder can outlive the caller's. Dropping
    // that pointer does not stop the thread, which could go on waiting for bytes or for room;
    // `abandon` ends both waits.
    std::thread([started] { started->run(); }).detach();
    decoder = std::move(started);
}
