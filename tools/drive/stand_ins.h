/*
 * Stands in for the platform's audio, device and clock, so that a caller can read back what the
 * game asked for and decide how fast time runs. Calls that reach the outside append to an Events
 * list the caller owns, while settings such as volume, mute and quality only overwrite a public
 * field. Audio and device given the same list share one sequence, which keeps their relative
 * order.
 */
#pragma once

#include <string>
#include <vector>

#include "desktop/process.h"
#include "platform/audio.h"
#include "platform/device.h"

namespace velmora::drive {

/// What left the game, in order: "sfx:28", "announce:3", "track:6", "open:URL", "quit".
using Events = std::vector<std::string>;

/// Notes what it is asked to play.
class RecordingAudio final : public platform::Audio {
public:
    explicit RecordingAudio(Events& events) : events_(events) {}

    void playEffect(int id) override { events_.push_back("sfx:" + std::to_string(id)); }
    void playAnnouncement(int take) override { events_.push_back("announce:" + std::to_string(take)); }
    void playTrack(int number) override {
        track = number;
        events_.push_back("track:" + std::to_string(number));
    }
    // Adds no event, so the list tells when a track began but not when it ended; read track for
    // that.
    void stopTrack() override { track = 0; }
    void stopAll() override { stopTrack(); }
    void setVolume(double newVolume) override { volume = newVolume; }
    void setMuted(bool music, bool effects) override {
        musicMuted = music;
        effectsMuted = effects;
    }

    /// The one that plays; 0 for none.
    int track = 0;
    double volume = 1;
    bool musicMuted = false;
    bool effectsMuted = false;

private:
    // Held by reference, so the list must outlive this object.
    Events& events_;
};

/// Notes what it is asked to do.
class RecordingDevice final : public platform::Device {
public:
    explicit RecordingDevice(Events& events) : events_(events) {}

    void openUrl(const std::string& url) override { events_.push_back("open:" + url); }
    void quit() override { events_.emplace_back("quit"); }
    void keepAwake(bool keep) override { awake = keep; }
    void setQuality(platform::Quality newQuality) override { quality = newQuality; }
    void collectGarbage() override { ++collections; }
    std::size_t memoryInUse() const override { return memory_.bytes(); }
    void trace(std::string_view line) override { lastTrace = line; }

    bool awake = false;
    platform::Quality quality = platform::Quality::Low;
    int collections = 0;
    std::string lastTrace;

private:
    Events& events_;
    mutable desktop::ResidentMemory memory_;
};

/// Moves only when it is told to.
class SteppedClock final : public platform::Clock {
public:
    explicit SteppedClock(double start) : start_(start) {}

    double now() const override { return start_ + uptime(); }
    // Cuts to whole milliseconds while elapsed_ keeps the fraction, so small steps are not lost:
    // two advances of 16.7 read 16, then 33.
    double uptime() const override { return static_cast<double>(static_cast<long long>(elapsed_)); }
    void advance(double milliseconds) { elapsed_ += milliseconds; }

private:
    double start_;
    double elapsed_ = 0;
};

}  // namespace velmora::drive
