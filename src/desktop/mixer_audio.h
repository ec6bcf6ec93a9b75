#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include "platform/audio.h"

namespace velmora::desktop {

/// Takes sound that is made while the game runs, such as a video's: 44100 Hz stereo, interleaved floats.
class SoundSink {
public:
    virtual ~SoundSink() = default;

    /// Plays after what was queued before, over everything else.
    virtual void queueSound(std::span<const float> samples) = 0;
    /// Forgets what has not been played yet.
    virtual void dropSound() = 0;
};

/// Plays music/N.ogg, effects/N.ogg and announcer/N.ogg of a folder through SDL2_mixer, each read when it is
/// first asked for. On a machine without a sound device every call does nothing.
class MixerAudio final : public platform::Audio, public SoundSink {
public:
    explicit MixerAudio(const std::filesystem::path& audioDir);
    ~MixerAudio() override;

    void playEffect(int id) override;
    void playAnnouncement(int take) override;
    void playTrack(int number) override;
    void stopTrack() override;
    void stopAll() override;
    void setVolume(double volume) override;
    void setMuted(bool music, bool effects) override;
    void queueSound(std::span<const float> samples) override;
    void dropSound() override;

private:
    struct Mixer;
    std::unique_ptr<Mixer> mixer_;
};

}  // namespace velmora::desktop
