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
constexpr Rect asideBox{-115, -50, 230, 100};
constexpr Rect noticeBox{-340, -150, 680, 300};
/// The boss leans out of the banner's left end; the text keeps between him and the chevrons.
constexpr Rect bannerText{-150, -38, 352, 76};
constexpr Rect asideText{-100, -40, 200, 80};
/// The officer fills the notice's left side and its button the lower right corner. The text keeps the same
/// margin from either side of the panel that it stands on.
constexpr Rect noticePanel{-120, -134, 440, 204};
constexpr Rect noticeText = noticePanel.inset(20, 8);

constexpr Spot band(double x, double y) {
    return {.at = {x, y}};
}
constexpr Spot aside(double x, double y) {
    return {.at = {x, y}, .aside = true};
}
constexpr Spot middle(double x, double y) {
    return {.at = {x, y}, .middle = true};
}

/// Where each kind of message may stand, from the most welcome place down: the bands at the top and the
/// bottom, the top one also under a HUD bar that shows, then the same to either side, the middle last.
constexpr std::array bannerPlaces{band(400, 76),   band(400, 410),   band(400, 130),   aside(520, 76),
                                  aside(520, 410), aside(280, 76),   aside(280, 410),  aside(520, 130),
                                  aside(280, 130), middle(400, 240), middle(400, 325), middle(400, 190)};
/// Within the frame of the panel that it stands over, clear of the frame's gilt corners.
constexpr std::array asidePlaces{band(236, 382), band(564, 382), band(236, 124), band(564, 124)};
constexpr std::array noticePlaces{Spot{.at = stage::stageRect.centre()}};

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
    switch (layout) {
        case Layout::Banner:
            addPicture("tutorial/message");
            addPicture("portraits/boss", Point{bannerBox.x + 58, bannerBox.bottom() - 3}, 0.64);
            txx_ = &addText("txx", bannerText, style::label.sized(20).aligned(stage::Align::Start));
            break;
        case Layout::Aside:
            addPicture("tutorial/aside");
            txx_ = &addText("txx", asideText, style::label.sized(19));
            break;
        case Layout::Notice:
            addPicture("tutorial/notice");
            txx_ = &addText("txx", noticeText, style::body.sized(18).aligned(stage::Align::Start));
            break;
    }
    shield_ = &add<stage::HitArea>("", box());
    visible = false;
}

std::span<const Spot> TutorialMessage::places(Layout layout) {
    switch (layout) {
        case Layout::Banner: return bannerPlaces;
        case Layout::Aside: return asidePlaces;
        case Layout::Notice: return noticePlaces;
    }
    return bannerPlaces;
}

void TutorialMessage::takeTaps(bool taking) {
    shield_->takesPointer = taking;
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
    switch (layout_) {
        case Layout::Banner: return bannerBox;
        case Layout::Aside: return asideBox;
        case Layout::Notice: return noticeBox;
    }
    return bannerBox;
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

    // Once what the pointer shows is in view there is nothing more to drag: the hand and its word fade,
    // and come back should the view be dragged away from it again.
    const bool inView = root().arrow && !pointer.layout().atEdge;
    stage::ease(shown_, inView ? 0 : 1, 0.25);
    for (stage::Node* part : {static_cast<stage::Node*>(&trail_), static_cast<stage::Node*>(&caption_)})
        part->alpha = shown_;
    hand_.alpha *= shown_;
    caption_.visible = trail_.visible = hand_.visible = shown_ > 0.02;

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
