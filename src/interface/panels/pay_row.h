#pragma once

#include "widgets/page.h"

// What the money panels share.
namespace velmora::interface {

/// A line of something owed or for sale: a picture, a label `txx`, an amount `cashBoxx` and a pay button
/// `mc_1`. It stands on its first frame, or on its second, the alarming look, when something is wrong.
class PayRow : public widgets::Widget {
public:
    enum Look { Normal = 1, Alarming };

    PayRow(GameRoot& root, const stage::Rect& box, std::string_view picture);

    void show(Look look);
    stage::TextField& label() { return *label_; }
    stage::TextField& amount() { return *amount_; }
    widgets::Button& pay() { return *pay_; }

private:
    stage::Node* calm_ = nullptr;
    stage::Node* alarmed_ = nullptr;
    stage::Node* warning_ = nullptr;
    stage::TextField* label_ = nullptr;
    stage::TextField* amount_ = nullptr;
    widgets::Button* pay_ = nullptr;
};

/// A red glow over a box that flares from its second frame and fades.
class Blink : public widgets::Widget {
public:
    Blink(GameRoot& root, const stage::Rect& box);
    void flare() { gotoAndPlay(2); }

protected:
    void frameScript(int frame) override;
};

/// The cash in hand, on the top right corner of a panel.
stage::TextField& addCashInHand(widgets::Widget& panel);

/// The pointer of a tutorial step.
stage::Image& addTutorialArrow(widgets::Widget& panel);
/// Bobs towards `target` from the side `from`, a unit step: from above unless told otherwise.
void pointAt(stage::Image& arrow, stage::Point target, std::uint64_t frame, stage::Point from = {0, -1});

/// Opening any panel but the construction ones and the get-cash panel leaves construction mode.
void leaveConstructionMode(GameRoot& root);

}  // namespace velmora::interface
