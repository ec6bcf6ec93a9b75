#pragma once

#include "widgets/page.h"

namespace velmora::club {
class Furniture;
}

namespace velmora::widgets {
class Exterior;
}

namespace velmora::interface {

class ConstructionMarker;

/// A picture that rests hidden on frame 1 and, played from frame 2, swells and fades in one pass.
class Burst : public widgets::Widget {
public:
    static constexpr int playFrame = 2;

    Burst(GameRoot& root, std::string_view picture, double from, double to, int frames = 16);
    void play() { gotoAndPlay(playFrame); }

protected:
    void frameScript(int frame) override;

private:
    stage::Image& image_;
    double from_;
    double to_;
};

/// Sells the next level of the interior object that construction mode picked. It centres the view on the
/// object, shakes it and shows it at its next level, with what that level brings.
class ObjectUpgradePanel : public widgets::Page {
public:
    explicit ObjectUpgradePanel(GameRoot& root);

private:
    void setUp() override;
    void update() override;
    void preview();
    void buy();
    /// Puts the object back where it stood, however far the preview had shaken it.
    void settle();

    const shell::Item item_;
    club::Furniture* object_ = nullptr;
    ConstructionMarker* marker_ = nullptr;
    widgets::Widget* smoke_ = nullptr;
    std::array<widgets::Widget*, 3> bonuses_{};
    std::array<double, 3> bonusPlaces_{};
    stage::TextField* price_ = nullptr;
    widgets::Button* cancel_ = nullptr;
    widgets::Button* confirm_ = nullptr;
    /// Frames of the preview still to run.
    int timer_ = 0;
    stage::Point obS_;
    double shake_ = 0;
};

/// Sells the next level of the club's exterior or of its car park, on a picture of the building.
class ExteriorUpgradePanel : public widgets::Page {
public:
    explicit ExteriorUpgradePanel(GameRoot& root);

private:
    void setUp() override;
    void update() override;
    void buy();

    const shell::Item item_;
    widgets::Widget* bg_ = nullptr;
    widgets::Exterior* building_ = nullptr;
    widgets::Widget* fx_ = nullptr;
    stage::TextField* price_ = nullptr;
    widgets::Button* cancel_ = nullptr;
    widgets::Button* confirm_ = nullptr;
    int timer_ = 0;
    double shake_ = 0;
};

/// Shown while a construction or a training runs: the time left, and the gold that finishes it now.
class UpgradeTimerPanel : public widgets::Page {
public:
    explicit UpgradeTimerPanel(GameRoot& root);

    /// One gold for every 7.5 minutes left, from 1 to 5.
    static double goldPrice(double ticksLeft);

private:
    void setUp() override;
    void update() override;
    bool forEmployee() const;
    void leave();

    stage::TextField* timer_ = nullptr;
    stage::TextField* price_ = nullptr;
    widgets::Button* cancel_ = nullptr;
    widgets::Button* confirm_ = nullptr;
};

}  // namespace velmora::interface
