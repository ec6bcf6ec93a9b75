#pragma once

#include "widgets/page.h"

namespace velmora::club {

class AchievementBanner;
class DialogueBox;
class Flash;
class SceneOverlay;

/// `interr`: everything that is drawn over the club scene.
class InterfaceLayer : public widgets::Widget {
public:
    /// Becomes `root.interr`. The factories make the panel of a number and the tutorial step of a frame.
    InterfaceLayer(GameRoot& root, widgets::Holder::Factory panels, widgets::Holder::Factory steps);

    SceneOverlay& gameplay;
    AchievementBanner& achivs;
    /// Hides the club, and keeps the pointer from it, under a full-screen panel.
    widgets::Widget& backdrop;
    widgets::Holder& panell;
    /// Over the panels under which the club runs, so that nothing of construction mode covers a line or takes
    /// a tap meant for its button; hidden under a full-screen panel.
    DialogueBox& dial;
    widgets::Holder& tuto;
    Flash& fx;
};

/// Only while the club is the place shown.
inline InterfaceLayer& interr(const GameRoot& root) {
    return static_cast<InterfaceLayer&>(*root.interr);
}

/// The club's kind of countdown: one above 0 loses `step`, and one found at 0 or below has run out.
inline bool runsOut(double& timer, double step) {
    if (!(timer > 0)) return true;
    timer -= step;
    return false;
}

}  // namespace velmora::club
