#pragma once

#include <filesystem>
#include <memory>

#include "platform/audio.h"

namespace velmora::desktop {

/// Plays music/N.ogg, effects/N.ogg and announcer/N.ogg of a folder through SDL2_mixer, each read when it is
/// first asked for. On a machine without a sound device every call does nothing.
class MixerAudio final : public platform::Audio {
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

private:
    struct Mixer;
    std::unique_ptr<Mixer> mixer_;
};

}  // namespace velmora::desktop
