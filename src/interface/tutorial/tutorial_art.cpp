#include "interface/tutorial/tutorial_art.h"

#include <numbers>

#include "club/overlay/interface_layer.h"
#include "club/overlay/scene_overlay.h"

namespace velmora::interface {
namespace {

using stage::Point;
namespace style = widgets::style;
using stage::Rect;

constexpr Rect bannerBox{-TutorialMessage::bannerWidth / 2, -TutorialMessage::bannerHeight / 2,
                         TutorialMessage::bannerWidth, TutorialMessage::bannerHeight};
constexpr Rect noticeBox{-320, -150, 640, 300};
/// The boss leans out of the banner's left end; the text keeps to the right of him.
constexpr Rect bannerText{-150, -38, 362, 76};
/// The officer fills the notice's left side and its button the lower right corner.
constexpr Rect noticeText{-100, -132, 400, 200};

/// The hand's gesture, in frames: it presses, drags the view across and lets go.
constexpr int gesture = 64;
constexpr int pressed = 10;
constexpr int released = 42;
constexpr double dragReach = 150;
constexpr double captionDistance = 118;

double smooth(double share) {
    share = std::clamp(share, 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

}  // namespace

TutorialMessage::TutorialMessage(GameRoot& root, Layout layout) : Widget(root), layout_(layout) {
    const bool banner = layout == Layout::Banner;
    addPicture(banner ? "tutorial/message" : "tutorial/notice");
    if (banner) addPicture("portraits/boss", Point{bannerBox.x + 58, bannerBox.bottom() - 3}, 0.64);
    const stage::TextStyle text = banner ? style::label.sized(20).aligned(stage::Align::Start)
                                         : style::body.sized(18).aligned(stage::Align::Start);
    txx_ = &addText("txx", banner ? bannerText : noticeText, text);
    addShield(box());
    visible = false;
}

TutorialMessage::TutorialMessage(GameRoot& root, Layout layout, std::string symbol, texts::Text preset)
    : TutorialMessage(root, layout) {
    symbol_ = std::move(symbol);
    txx_->setText(upper(preset));
}

void TutorialMessage::show(std::string_view text) {
    txx_->setText(text);
    visible = true;
}

stage::Rect TutorialMessage::box() const {
    return layout_ == Layout::Banner ? bannerBox : noticeBox;
}

PoleDanceCaption::PoleDanceCaption(GameRoot& root)
    : TutorialMessage(root, Layout::Banner, "BdIntroMc_60copy4_313", texts::Text::TutorialSendStripper) {}

DragHand::DragHand(GameRoot& root)
    : Widget(root),
      trail_(addPicture("tutorial/swipe")),
      hand_(addPicture("tutorial/hand")),
      caption_(add<HandCaption>("caption", root, Point{0, -84})) {
    moveTo({400, 250});
}

void DragHand::prog() {
    // The view follows the finger, so the finger moves away from where the pointer says to look.
    const club::TutorialPointer& pointer = *club::interr(root()).gameplay.arrow;
    const Point away = Point{400, 240} - pointer.position();
    const double length = std::hypot(away.x, away.y);
    const Point along = root().arrow && length > 1 ? Point{away.x / length, away.y / length} : Point{1, 0};
    trail_.rotation = std::atan2(along.y, along.x) * 180 / std::numbers::pi;
    // The caption stands beside the track, clear of the hand.
    caption_.moveTo(Point{along.y, -along.x} * captionDistance);

    const int now = age_++ % gesture;
    const bool down = now >= pressed && now < released;
    // Pressed down while it drags, lifted and faint on the way back.
    const double share = down || now < pressed
                             ? smooth(static_cast<double>(now - pressed) / (released - pressed))
                             : 1 - smooth(static_cast<double>(now - released) / (gesture - released));
    hand_.moveTo(along * (dragReach * (share - 0.5)) + Point{0, down ? 6.0 : 0.0});
    hand_.setScale(down ? 0.92 : 1);
    hand_.alpha = down || now < pressed ? 1 : 0.35;

    // It keeps to the half of the screen where the pointer is not.
    stage::ease(x, root().arrow && pointer.x < 400 ? 560 : 240, 0.2);
}

HandCaption::HandCaption(GameRoot& root, Point centre) : Widget(root) {
    moveTo(centre);
    addPicture("tutorial/caption");
    addText("txx", {-70, -20, 140, 36}, style::label.sized(19), upper(texts::Text::TutorialMove));
}

CueBadge::CueBadge(GameRoot& root, std::string_view picture, std::string_view inside) : Widget(root) {
    addPicture(picture);
    // The mark stands on its point, so that its middle comes to the ring's.
    if (!inside.empty()) addPicture(inside, Point{0, 24}, 1.15);
}

void CueBadge::prog() {
    setScale(1 + 0.06 * std::sin(2 * std::numbers::pi * (age_++ % 40) / 40.0));
}

}  // namespace velmora::interface
