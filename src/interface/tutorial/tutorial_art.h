#pragma once

#include <span>

#include "interface/tutorial/message_place.h"
#include "widgets/widget.h"

namespace velmora::interface {

/// The picture that a step shows besides its message.
enum class Cue { None, Hand, Mark, Clock, Officer };

/// A step's message: the boss, who coaches the player, beside a card with the text field `txx`.
class TutorialMessage : public widgets::Widget {
public:
    enum class Layout {
        /// A strip that stands clear of what the player is asked to tap.
        Banner,
        /// A smaller card, for a word over a panel in which the boss stands already.
        Aside,
        /// The middle of the screen, for a notice that the player confirms.
        Notice,
    };
    static constexpr double bannerWidth = 540;
    static constexpr double bannerHeight = 92;
    /// Where the notice's officer stands, from its middle: on the gilt line along its foot, clear of its
    /// rounded corner and of the panel of its text.
    static constexpr stage::Point noticeOfficer{-216, 143};
    static constexpr double noticeOfficerScale = 1.3;
    /// The notice's button, at the right end of its tape.
    static constexpr stage::Point noticeConfirm{264, 104};

    TutorialMessage(GameRoot& root, Layout layout);

    /// Where a message of the layout may stand, from the most welcome place down.
    static std::span<const Spot> places(Layout layout);

    void show(std::string_view text);
    const std::string& text() const { return txx_->text(); }
    /// Around the message's origin, which is its middle.
    stage::Rect box() const;
    Layout layout() const { return layout_; }
    /// A message on its way to another place lets taps through, to whatever it passes over.
    void takeTaps(bool taking);

    std::string symbol() const override { return symbol_; }

protected:
    /// For a caption holder, which brings a text of its own.
    TutorialMessage(GameRoot& root, Layout layout, std::string symbol, texts::Text preset);

private:
    Layout layout_;
    std::string symbol_ = "TutorialMessage";
    stage::TextField* txx_ = nullptr;
    stage::HitArea* shield_ = nullptr;
};

/// The caption holder that brings the first pole dance's instruction: the message of step 3.
class PoleDanceCaption : public TutorialMessage {
public:
    explicit PoleDanceCaption(GameRoot& root);
};

class HandCaption;

/// A hand that drags the view across the club, beside the caption holder that says so.
class DragHand : public widgets::Widget {
public:
    explicit DragHand(GameRoot& root);
    std::string symbol() const override { return "TutorialHand"; }

protected:
    void prog() override;

private:
    stage::Image& trail_;
    stage::Image& hand_;
    HandCaption& caption_;
    int age_ = 0;
    /// How much of the hand shows: all of it while the view has yet to be dragged.
    double shown_ = 1;
};

/// The caption on the hand; it sets its text once, on its first position.
class HandCaption : public widgets::Widget {
public:
    HandCaption(GameRoot& root, stage::Point centre);
    std::string symbol() const override { return "BdIntroMc_60copy3_309"; }
};

/// Shows the mark or the clock that the message is about, with a slow pulse.
class CueBadge : public widgets::Widget {
public:
    /// `inside` is drawn in its middle.
    CueBadge(GameRoot& root, std::string_view picture, std::string_view inside = {});

protected:
    void prog() override;

private:
    int age_ = 0;
};

}  // namespace velmora::interface
