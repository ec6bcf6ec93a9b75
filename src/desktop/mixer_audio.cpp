/*
 * Plays recorded effects, announcements and music through SDL2_mixer, and adds streamed samples to
 * the finished mix. `MixerAudio` forwards to a `Mixer`, which owns the device and the shelves of
 * recordings and is dropped if the device does not open. The device's thread calls
 * `Output::finishMix` for each buffer, which adds the queued samples and then applies volume and
 * limiter. Volume and queue are shared with the calling thread, hence the atomic and the mutex.
 */
#include "desktop/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>
#include <algorithm>
#include <atomic>
#include <deque>
#include <map>
#include <mutex>

#include "desktop/limiter.h"

namespace velmora::desktop {
namespace {

namespace fs = std::filesystem;

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
// Counted per channel: 1024 / 44100 is about 23 ms of sound in one buffer.
constexpr int bufferSamples = 1024;
constexpr int effectChannels = 128;
// The same -1 means the first free channel to Mix_PlayChannel, all channels to Mix_HaltChannel and
// endless repeats to Mix_PlayMusic.
constexpr int anyChannel = -1;
constexpr int everyChannel = -1;
constexpr int forever = -1;
/// Leaves room for an effect over the music, so that the limiter works only when sounds pile up.
constexpr float headroom = 0.7F;

/// The numbered recordings of one folder. A failure is remembered too, so that it is reported once.
template <typename Recording, Recording* (*Load)(const char*), void (*Free)(Recording*)>
class Shelf {
public:
    explicit Shelf(fs::path folder) : folder_(std::move(folder)) {}

    Recording* find(int number) {
        // The entry goes in as null before the file is loaded, so a number that failed is found
        // again as null, without another read or message.
        const auto [entry, isNew] = recordings_.try_emplace(number, nullptr, Free);
        if (isNew) {
            const fs::path file = folder_ / fmt::format("{}.ogg", number);
            entry->second.reset(Load(file.c_str()));
            if (!entry->second) {
                fmt::print(stderr, "velmora: cannot play {}: {}\n", file.string(), Mix_GetError());
            }
        }
        return entry->second.get();
    }

private:
    fs::path folder_;
    std::map<int, std::unique_ptr<Recording, void (*)(Recording*)>> recordings_;
};

using EffectShelf = Shelf<Mix_Chunk, Mix_LoadWAV, Mix_FreeChunk>;
using TrackShelf = Shelf<Mix_Music, Mix_LoadMUS, Mix_FreeMusic>;

/// The open sound device. It mixes in floats, which cannot overflow, and limits the sum.
class Output {
public:
    Output() : started_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // The final 0 allows no change of format: SDL converts for a device that differs, and
        // `finishMix` can count on stereo floats.
        open_ =
            started_ && Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, stereo, bufferSamples, nullptr, 0) == 0;
        if (!open_) return;
        Mix_AllocateChannels(effectChannels);
        Mix_SetPostMix(&Output::finishMix, this);
    }
    ~Output() {
        if (open_) {
            // Taken off first, so that the device's thread no longer reaches the members by the
            // time they are destroyed.
            Mix_SetPostMix(nullptr, nullptr);
            Mix_CloseAudio();
            Mix_Quit();
        }
        if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // The post-mix callback holds this object's address, so it must stay where it was built.
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    bool isOpen() const { return open_; }
    void setVolume(float volume) { volume_ = volume; }

    void queue(std::span<const float> samples) {
        const std::lock_guard lock(queuedLock_);
        queued_.insert(queued_.end(), samples.begin(), samples.end());
    }
    void dropQueued() {
        const std::lock_guard lock(queuedLock_);
        queued_.clear();
    }

private:
    /// Runs on the sound device's thread.
    static void finishMix(void* context, Uint8* stream, int bytes) {
        auto& output = *static_cast<Output*>(context);
        // A full buffer of 1024 stereo pairs is 8192 bytes, which makes 2048 samples here.
        const std::span samples(reinterpret_cast<float*>(stream),
                                static_cast<std::size_t>(bytes) / sizeof(float));
        // Queued sound joins before the limiter, so it counts towards the peak and follows the
        // volume like the rest.
        output.mixInQueued(samples);
        output.limiter_.process(samples, headroom * output.volume_);
    }

    void mixInQueued(std::span<float> samples) {
        const std::lock_guard lock(queuedLock_);
        // With 3000 samples queued and room for 2048, 952 wait for the next buffer. With fewer
        // queued than fit, the rest of the mix stays as it is.
        const std::size_t count = std::min(samples.size(), queued_.size());
        for (std::size_t n = 0; n < count; ++n) samples[n] += queued_[n];
        queued_.erase(queued_.begin(), queued_.begin() + static_cast<std::ptrdiff_t>(count));
    }

    bool started_;
    bool open_ = false;
    std::atomic<float> volume_ = 1;
    Limiter limiter_;
    std::mutex queuedLock_;
    std::deque<float> queued_;
};

}  // namespace

struct MixerAudio::Mixer {
    explicit Mixer(const fs::path& folder)
        : tracks(folder / "music"), effects(folder / "effects"), announcements(folder / "announcer") {}

    void play(EffectShelf& shelf, int number) const {
        // Tested before the shelf is asked, so a muted sound is not loaded either.
        if (effectsMuted) return;
        if (Mix_Chunk* recording = shelf.find(number)) Mix_PlayChannel(anyChannel, recording, 0);
    }

    // Comes before the shelves because members are destroyed in reverse: the recordings are freed
    // while the device is still open.
    Output output;
    TrackShelf tracks;
    EffectShelf effects;
    EffectShelf announcements;
    bool effectsMuted = false;
};

MixerAudio::MixerAudio(const fs::path& audioDir) : mixer_(std::make_unique<Mixer>(audioDir)) {
    if (!mixer_->output.isOpen()) mixer_.reset();
}

MixerAudio::~MixerAudio() = default;

void MixerAudio::playEffect(int id) {
    if (mixer_) mixer_->play(mixer_->effects, id);
}

void MixerAudio::playAnnouncement(int take) {
    if (mixer_) mixer_->play(mixer_->announcements, take);
}

void MixerAudio::playTrack(int number) {
    if (!mixer_) return;
    // Halts the old track even if the new one cannot be loaded, so a missing file leaves silence.
    stopTrack();
    if (Mix_Music* track = mixer_->tracks.find(number)) Mix_PlayMusic(track, forever);
}

void MixerAudio::stopTrack() {
    if (mixer_) Mix_HaltMusic();
}

// Samples from `queueSound` are not on a channel and play on; `dropSound` clears those.
void MixerAudio::stopAll() {
    stopTrack();
    if (mixer_) Mix_HaltChannel(everyChannel);
}

void MixerAudio::setVolume(double volume) {
    if (mixer_) mixer_->output.setVolume(static_cast<float>(std::clamp(volume, 0.0, 1.0)));
}

void MixerAudio::setMuted(bool music, bool effects) {
    if (!mixer_) return;
    // A muted track runs on, so that it is still in step with the intro when it comes back.
    Mix_VolumeMusic(music ? 0 : MIX_MAX_VOLUME);
    // Announcements share the channels with effects, so both are cut off on the change to muted,
    // and `play` starts no new ones until `effects` is false again.
    if (effects && !mixer_->effectsMuted) Mix_HaltChannel(everyChannel);
    mixer_->effectsMuted = effects;
}

void MixerAudio::queueSound(std::span<const float> samples) {
    if (mixer_) mixer_->output.queue(samples);
}

void MixerAudio::dropSound() {
    if (mixer_) mixer_->output.dropQueued();
}

}  // namespace velmora::desktop
