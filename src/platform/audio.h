#pragma once

namespace velmora::platform {

/// The mixer. Recordings go by number; one that is missing or broken is reported once and stays silent.
class Audio {
public:
    virtual ~Audio() = default;

    /// Plays to its end, over whatever else is playing.
    virtual void playEffect(int id) = 0;
    /// One of the announcer's ten takes, as an effect.
    virtual void playAnnouncement(int take) = 0;
    /// Replaces the track that plays, and loops.
    virtual void playTrack(int number) = 0;
    virtual void stopTrack() = 0;
    virtual void stopAll() = 0;

    /// From 0 to 1, for everything.
    virtual void setVolume(double volume) = 0;
    virtual void setMuted(bool music, bool effects) = 0;
};

}  // namespace velmora::platform
