#pragma once

#include "club/overlay/tutorial_pointer.h"
#include "widgets/button.h"
#include "widgets/labels.h"

namespace velmora::club {

class SelectionBox;

/// The four bubbles that settle on whichever of the seven action points are in view.
class ActionBubbles : public widgets::Widget {
public:
    explicit ActionBubbles(GameRoot& root);
    void run();

private:
    class Bubble;
    void takePoint(Bubble& bubble);
    void serve(Bubble& bubble);

    Numbered<Bubble*, 4> bubbles_{};
};

class ActivityFeed : public widgets::Widget {
public:
    static constexpr double lineHeight = 28;
    static constexpr double lineWidth = 350;
    /// Where its four lines rest on the stage, under the HUD bar; the achievement banner comes in below.
    static constexpr stage::Rect area{8, 76, lineWidth, 3 * lineHeight + 26};

    explicit ActivityFeed(GameRoot& root);
    void write(std::string_view text, widgets::FeedIcon icon);
    void run();

private:
    void activityNextGo();

    Numbered<widgets::IconLine*, 4> lines_{};
};

class SpeechBubble : public widgets::Widget {
public:
    explicit SpeechBubble(GameRoot& root);
    void show(int owner, int icon, double ticks);
    void run();
    stage::Field field(std::string_view name) override;

    double timer = 0;
    int who = 0;

private:
    widgets::IconClip* boxx_ = nullptr;
};

/// Played from frame 2 it swells, rises and fades, once.
class Burst : public widgets::Widget {
public:
    Burst(GameRoot& root, int frames, double rise);

    /// What is animated.
    Widget& boxx;
    void fire(stage::Point at);

protected:
    void frameScript(int frame) override;

private:
    double rise_;
};

/// `gameplay` of the interface layer: what floats over the people and things of the scene.
class SceneOverlay : public widgets::Widget {
public:
    explicit SceneOverlay(GameRoot& root);

    void runAlerts();
    /// Floats an order's name up from the pointer.
    void actionLabel(texts::Text order);
    /// The star of a blow that lands at a point of the screen.
    void bang(stage::Point at);

    Numbered<SpeechBubble*, 6> bubbles{};
    ActionBubbles* actions = nullptr;
    ActivityFeed* activityBoxx = nullptr;
    SelectionBox* persoOn = nullptr;
    TutorialPointer* arrow = nullptr;

private:
    Numbered<Widget*, shell::barCount> alerts_{};
    Burst* bang_ = nullptr;
    Burst* actionLabel_ = nullptr;
    stage::TextField* orderName_ = nullptr;
};

}  // namespace velmora::club
