#pragma once

#include "widgets/widget.h"

namespace velmora::club {

/// A notoriety star: thrown, it bounces and lies on the floor until it is picked up or fades.
class Star : public widgets::Widget {
public:
    enum State { Idle = 1, Thrown, Collected };

    /// `shine` is played where a star is picked up.
    Star(GameRoot& root, stage::Clip& shine);

    void throwFrom(stage::Point source);
    void run();

    std::string symbol() const override { return "Symbol161_243"; }

private:
    void fly();
    void age();
    void collect();
    void flyToGauge();
    void vanish();

    stage::Clip& shine_;
    Widget& boxx_2_;
    Widget& boxx_1_;
    stage::Point speed_;
    /// Negative is above the floor.
    double high_ = 0;
    double speedHigh_ = 0;
    /// Frames left on the floor, or on the way to the gauge.
    int timer_ = 0;
};

}  // namespace velmora::club
