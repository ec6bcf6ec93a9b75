#pragma once

#include "club/scene/props.h"

namespace velmora::club {

/// Waits a random while, lets off its effect, and starts over.
class Recurring : public stage::Clip {
public:
    static constexpr int effectFrame = 2;

protected:
    Recurring(GameRoot& root, int frames);

    /// Runs on each frame of the effect. What it adds lasts until the next wait.
    virtual void perform(GameRoot& root, int frame) = 0;
    void frameScript(int frame) final;

private:
    GameRoot& root_;
};

/// The breath of the stage's smoke machine.
class StageSmoke : public Recurring {
public:
    explicit StageSmoke(GameRoot& root);

protected:
    void perform(GameRoot& root, int frame) override;
};

/// The light that catches the cups in the trophy cabinet.
class TrophyGlint : public Recurring {
public:
    explicit TrophyGlint(GameRoot& root);

protected:
    void perform(GameRoot& root, int frame) override;
};

}  // namespace velmora::club
