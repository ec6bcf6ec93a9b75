#pragma once

#include <optional>

#include "stage/clip.h"

namespace velmora::shell {

class GameRoot;

/// Seconds from the start of one of the announcer's takes. Outside the class, where every compiler takes its
/// defaults.
struct AnnouncerCue {
    double nameAt = 0;
    double length = 0;
};

/// Plays one of the club announcer's takes and has the dancer's name said in the gap that the take leaves.
class Announcer : public stage::Clip {
public:
    static constexpr int takeCount = 10;

    explicit Announcer(GameRoot& root) : Clip(speakingFrame), root_(root) {}

    void announce(int take);
    bool speaking() const { return frame() == speakingFrame; }

    std::string symbol() const override { return "Symbol333_603"; }

protected:
    void prog() override;

private:
    static constexpr int restingFrame = 1;
    static constexpr int speakingFrame = 2;

    using Cue = AnnouncerCue;
    using Cues = Numbered<Cue, takeCount>;

    Cues readCues() const;

    GameRoot& root_;
    std::optional<Cues> cues_;
    Cue cue_;
    double elapsed_ = 0;
    bool nameDue_ = false;
};

}  // namespace velmora::shell
