#pragma once

#include "widgets/button.h"

namespace velmora::widgets {
class Confetti;
}

namespace velmora::club {

/// The box in which the boss, the celebrity and the officer speak. It hangs from its bottom edge.
class DialogueBox : public widgets::Widget {
public:
    /// How far its text keeps from its next button, in every language.
    static constexpr double textToNext = 38;

    explicit DialogueBox(GameRoot& root);

    void say(texts::Line line);
    void run();

private:
    void proceed();

    stage::TextField* txx_ = nullptr;
    stage::Clip* speaker_ = nullptr;
    widgets::Button* next_ = nullptr;
};

std::string achievementPicture(int achievement);

class AchievementBanner : public widgets::Widget {
public:
    explicit AchievementBanner(GameRoot& root);

    void run();
    /// While it may not run, as under construction mode, it waits out of sight with the time it has left.
    void wait();
    /// The card that the banner slides in on, where it stands on the stage; empty while it is away.
    stage::Rect card() const;

private:
    void announce(int achievement);

    widgets::IconClip* picture_ = nullptr;
    stage::TextField* title_ = nullptr;
    stage::TextField* name_ = nullptr;
    widgets::Confetti* confetti_ = nullptr;
    /// The paper's own chance, which leaves the game's draws alone.
    shell::Random paperLuck_{0};
};

/// A white flash over the whole screen, which fades as it plays.
class Flash : public stage::Clip {
public:
    static constexpr int brightFrame = 2;
    static constexpr int softFrame = 4;

    Flash();

protected:
    void frameScript(int frame) override;
};

}  // namespace velmora::club
