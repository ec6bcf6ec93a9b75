/*
 * Feeds a video's bytes from an HTTP transfer to a decoder, and takes out the pictures and sound
 * that are due as its clock moves. open starts the transfer, whose handlers pass on bytes and note
 * counts and flags; the listeners are called from advance. Before play, advance only reports
 * progress and early failure. After it, the clock moves when the decoder is ready for the new
 * time, until the video completes, fails or is stopped.
 */
#include "desktop/video_player.h"

#include <chrono>
#include <utility>

#include "platform/url.h"

namespace velmora::desktop {
namespace {

/// Plays while it downloads; every event comes out of `advance`.
class StreamedPlayer final : public platform::VideoPlayer {
public:
    StreamedPlayer(platform::Http& http, SoundSink* sound, MediaLimits limits)
        : http_(http), sound_(sound), limits_(limits) {}
    ~StreamedPlayer() override { stop(); }
    StreamedPlayer(const StreamedPlayer&) = delete;
    StreamedPlayer& operator=(const StreamedPlayer&) = delete;

    void open(const std::string& url) override {
        if (opened_) return;
        opened_ = true;
        if (!platform::isWebAddress(url)) {
            downloadFailed_ = true;
            return;
        }
        // Without the video module there is nothing to decode with, and the video fails as a broken one.
        decoder_ = VideoDecoder::start(limits_);
        if (!decoder_) {
            downloadFailed_ = true;
            return;
        }
        platform::HttpRequest request{
            .url = url, .maxBytes = limits_.largestFile, .timeoutSeconds = limits_.patienceSeconds};
        request.onData = [this](std::string_view piece, std::size_t total) {
            decoder_->append(piece);
            if (total > 0) decoder_->announce(total);
            loaded_ += piece.size();
            total_ = total;
            progressDue_ = true;
        };
        request.onDone = [this](const std::optional<std::string>& body) {
            decoder_->end();
            downloadFailed_ = !body;
            if (!body) return;
            // The whole body is here, so the bytes received replace whatever total was announced.
            total_ = loaded_;
            progressDue_ = true;
        };
        download_ = http_.send(std::move(request));
    }

    void play() override { playing_ = true; }

    void stop() override {
        // After complete or fail the decoder is still held, so a later stop must go on and release
        // it; only a second stop has nothing to do.
        if (std::exchange(finished_, true) && !decoder_) return;
        // The transfer goes before the decoder, because its handlers use decoder_ without a check.
        download_.reset();
        // The decoder's thread holds it too, so dropping the pointer alone would not end the work.
        if (decoder_) decoder_->abandon();
        decoder_.reset();
        picture_.reset();
        if (sound_ != nullptr && playing_) sound_->dropSound();
        playing_ = false;
    }

    void advance(double seconds) override {
        if (finished_ || !opened_) return;
        if (progressDue_) {
            progressDue_ = false;
            if (onProgress) onProgress(loaded_, total_);
            // The handler may have called stop, which leaves no decoder; going on would report
            // that as a failure.
            if (finished_) return;
        }
        // A failed download counts only before play. Once playing, what has arrived is played out.
        if (!decoder_ || (!playing_ && downloadFailed_)) return fail();
        if (!playing_) {
            if (decoder_->ended() && !decoder_->started()) fail();
            return;
        }
        if (!decoder_->started()) {
            if (decoder_->ended() || waitedTooLong()) fail();
            return;
        }
        // A tick without a ready picture is not added to the clock, so the video pauses instead of
        // jumping ahead. Clearing waitingSince_ gives each stall the full patience again.
        if (decoder_->ready(clock_ + seconds)) {
            clock_ += seconds;
            waitingSince_.reset();
        } else if (waitedTooLong()) {
            // A server that stalls in the middle ends the video where it stands.
            return complete();
        }
        if (std::optional<stage::Bitmap> due = decoder_->takePicture(clock_)) picture_ = std::move(due);
        // Reaches one tick past the clock, so sound is queued ahead of its moment: at 2.00 with
        // ticks of 0.02 it takes what is due before 2.02.
        passOnSound(clock_ + seconds);
        if (decoder_->over(clock_)) complete();
    }

    const stage::Bitmap* picture() const override { return picture_ ? &*picture_ : nullptr; }

private:
    /// Counted on the wall's clock, since frames may come faster than the bytes and the decoder.
    bool waitedTooLong() {
        const auto now = std::chrono::steady_clock::now();
        if (!waitingSince_) waitingSince_ = now;
        return now - *waitingSince_ > std::chrono::seconds(limits_.patienceSeconds);
    }

    void passOnSound(double until) {
        samples_.clear();
        // Taken even without a sink, so that sound does not pile up in the decoder.
        decoder_->takeSound(until, samples_);
        if (sound_ == nullptr || samples_.empty()) return;
        sound_->queueSound(samples_);
    }

    /// The handlers come last, since they may do anything with this player but destroy it.
    void complete() {
        finished_ = true;
        if (onComplete) onComplete();
    }

    void fail() {
        finished_ = true;
        download_.reset();
        if (decoder_) decoder_->abandon();
        picture_.reset();
        if (onFailure) onFailure();
    }

    platform::Http& http_;
    SoundSink* sound_;
    MediaLimits limits_;
    std::shared_ptr<VideoDecoder> decoder_;
    std::unique_ptr<platform::Transfer> download_;
    std::optional<stage::Bitmap> picture_;
    // A member so that its memory is reused from tick to tick.
    std::vector<float> samples_;
    std::size_t loaded_ = 0;
    std::size_t total_ = 0;
    double clock_ = 0;
    std::optional<std::chrono::steady_clock::time_point> waitingSince_;
    bool opened_ = false;
    bool playing_ = false;
    bool progressDue_ = false;
    bool downloadFailed_ = false;
    bool finished_ = false;
};

}  // namespace

std::unique_ptr<platform::VideoPlayer> StreamingVideo::makePlayer() {
    return std::make_unique<StreamedPlayer>(http_, sound_, limits_);
}

}  // namespace velmora::desktop
