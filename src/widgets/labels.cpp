/*
 * Builds small labels, badges, icons and a scroll bar out of plates, texts and pictures. The
 * constructors add the children once, and later calls change only what varies. Where texts or
 * groups are made in the initialiser list, the background is added after them and then moved to
 * index 0 to lie behind.
 */
#include "widgets/labels.h"

#include "stage/stage.h"

namespace velmora::widgets {

using stage::Point;
using stage::Rect;
using texts::Text;

IconLine::IconLine(GameRoot& root, double width)
    : Widget(root),
      iconn_(add<IconClip>("iconn", root.art, Point{14, 13}, 28)),
      txx_(addText("txx", {32, 1, width - 40, 24}, style::body.sized(14).aligned(stage::Align::Left))) {
    auto& strip = addPlate(Plate::Well, {0, 0, width, 26});
    strip.alpha = 0.85;
    setIndex(strip, 0);
}

void IconLine::show(std::string_view text, FeedIcon icon) {
    txx_.setText(text);
    iconn_.show(icon);
}

DayOffLabel::DayOffLabel(GameRoot& root, Point centre) : Widget(root) {
    moveTo(centre);
    // The box is laid around the label's own origin, which `moveTo` has put at `centre`.
    const Rect box = Rect::around({}, 104, 28);
    addPlate(Plate::Paper, box);
    addText("txx", box.inset(7, 2), style::inked.sized(14).colored(color::velvet), upper(Text::DayOff));
}

RankLockLabel::RankLockLabel(GameRoot& root, Point centre, int rank) : Widget(root) {
    moveTo(centre);
    addPlate(Plate::Well, Rect::around({}, 140, 92));
    addPicture("icons/lock", Point{0, -48});
    addText("txx_1", {20, -22, 44, 32}, style::heading.sized(26), numberText(rank));
    addText("txx_2", {-64, -22, 84, 32}, style::heading, upper(Text::Rank));
    addText("txx_3", {-64, 10, 128, 32}, style::label.sized(14), upper(Text::ToUnlock));
}

StaffTypeIcon::StaffTypeIcon(GameRoot& root, shell::StaffType type, Point centre, double size,
                             Nesting nesting)
    : Widget(root, 8), type_(type), nesting_(nesting), icon_(add<IconClip>("", root.art, centre, size)) {
    play();
}

std::string StaffTypeIcon::symbol() const {
    constexpr std::array symbols{"Symbol140copy2_675", "Symbol143_660", "Symbol140_641"};
    return symbols[static_cast<std::size_t>(nesting_)];
}

void StaffTypeIcon::frameScript(int frame) {
    const bool quick = nesting_ == Nesting::InPart;
    // The type decides where the icon stops: type 3 stops at frame 5 with `InPart` and at 7
    // otherwise. The test of `playing()` keeps a stopped icon from starting over, even when it
    // stands on the awaited frame, as type 1 does at 5.
    if (!playing() || frame != (quick ? 2 : 5)) return;
    icon_.show(static_cast<StaffIcon>(type_));
    gotoAndStop(static_cast<int>(type_) + (quick ? 2 : 4));
}

DiscountBadge::DiscountBadge(GameRoot& root, Point centre, PriceOf priceOf, double scale)
    : Widget(root),
      priceOf_(std::move(priceOf)),
      txx_(addText("txx", Rect::around({}, 46, 26), style::label.sized(16))) {
    setIndex(addPicture("ui/badge"), 0);
    moveTo(centre);
    setScale(scale);
    rotation = 12;
    visible = false;
}

void DiscountBadge::prog() {
    static const shell::Prices full;
    // A discount alone is not enough: the price must also be lower than with default `Prices`, so
    // what the discount leaves unchanged shows no badge.
    visible = root().rabate > 0 && priceOf_(root().cost) < priceOf_(full);
    if (visible) txx_.setNumber(root().rabate, "", "%");
}

ScrollBar::ScrollBar(GameRoot& root, Point top) : Widget(root), boxx_(addGroup("boxx")) {
    moveTo(top);
    // The handle is 36 high around its centre, which runs from 0 to `travel`, so the track reaches
    // 18 further at both ends.
    setIndex(addPlate(Plate::BarTrack, {-7, -18, 14, travel + 36}), 0);
    boxx_.addPlate(Plate::BarFill, Rect::around({}, 14, 36)).tint = color::gold;
    visible = !root.mobile;
}

void ScrollBar::prog() {
    if (root().pressed) boxx_.y = fromStage(root().display.input().pointer()).y;
    boxx_.y = std::clamp(boxx_.y, 0.0, travel);
}

stage::Field ScrollBar::field(std::string_view name) {
    if (name != "allVars") return Widget::field(name);
    // The record reads the bar when a name is looked up, so the bar must still exist then.
    return stage::Field::record([this](std::string_view wanted) {
        return stage::Lookup(wanted).constant("posi", posi())("dragOn", root().pressed).found();
    });
}

}  // namespace velmora::widgets
