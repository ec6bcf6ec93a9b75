#pragma once

#include "shell/keys.h"
#include "stage/numbers.h"
#include "widgets/widget.h"

namespace velmora::frontend {

/// One of the three gift boxes: closed at frame 1; from frame 2 it opens, and at frame 60 it stays open.
class GiftBox : public widgets::Widget {
public:
    static constexpr int openFrame = 60;
    /// In its own coordinates, whose origin is its top left corner.
    static constexpr stage::Rect pickArea{0, 0, 143, 175};

    GiftBox(GameRoot& root, int look);

    /// The gift inside, from 1 to 4.
    void setGift(int kind, double amount);
    bool picks(stage::Point pointer) const;

    std::string symbol() const override { return "orvikDailyGiftMc_3_17"; }

protected:
    void frameScript(int frame) override;
    void prog() override;

private:
    widgets::Widget& boxx_;
    stage::Image& lid_;
    stage::Clip& itemBox_;
    stage::Image& glow_;
    stage::TextField& amount_;
};

/// Greets a player who comes back on another day with three closed boxes, and pays the one picked.
class DailyGift : public widgets::Widget {
public:
    static constexpr int giftTot = 4;
    static constexpr int payDelay = 150;

    explicit DailyGift(GameRoot& root);

    /// Opens the gift if the day of the month has changed since the last check.
    void check();

    std::string symbol() const override { return "orvikDailyGiftMc_1_16"; }
    stage::Field field(std::string_view name) override;

protected:
    void frameScript(int frame) override;
    void prog() override;

private:
    void fill();
    void pick();

    Numbered<GiftBox*, 3> boxes_{};
    stage::TextField& txx_1_;
    stage::TextField& txx_2_;
    int gift_ = 0;
    int timer_ = payDelay;
    int randomizeNb_ = 3;
    Numbered<int, 3> gifts_{{1, 2, 3}};
    Numbered<bool, giftTot> giftTaken_{};
};

}  // namespace velmora::frontend
