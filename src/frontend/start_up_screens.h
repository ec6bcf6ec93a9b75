#pragma once

#include "widgets/widget.h"

namespace velmora::frontend {

/// The maker's emblem, which holds the root's timeline for five seconds or until it is tapped.
class Splash : public widgets::Widget {
public:
    explicit Splash(GameRoot& root);
    std::string symbol() const override { return "OrvikMc_2_42"; }

protected:
    void frameScript(int frame) override;
};

class LoadingScreen : public widgets::Widget {
public:
    explicit LoadingScreen(GameRoot& root);
    std::string symbol() const override { return "Symbol331_79"; }

    /// How long the club's door keeps the player waiting.
    static constexpr int waitFrames = 90;

protected:
    void frameScript(int frame) override;
    void prog() override;

private:
    widgets::Gauge* progress_ = nullptr;
};

}  // namespace velmora::frontend
