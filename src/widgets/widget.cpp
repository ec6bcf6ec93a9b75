/*
 * Builds the shared pieces that widgets are laid out from, and runs the icon clip and the gauge.
 * The `add...` helpers create a child, hand it to the clip and return a reference that lasts as
 * long as that child does. The ones for text and amounts wrap the field in a named group, so it is
 * reached as `name.txx`. Pictures come from the art that the root holds.
 */
#include "widgets/widget.h"

#include "widgets/button.h"

namespace velmora::widgets {
namespace {

using stage::Point;
using stage::Rect;

struct PlateArt {
    std::string_view picture;
    Point corner;
};

/// In the order of `Plate`.
constexpr std::array<PlateArt, 9> plates{{
    {"ui/panel", {48, 48}},
    {"ui/card", {18, 18}},
    {"ui/card_active", {18, 18}},
    {"ui/well", {14, 14}},
    {"ui/paper", {18, 18}},
    {"ui/ribbon", {48, 25}},
    {"ui/glow", {40, 40}},
    {"ui/bar_track", {7, 7}},
    {"ui/bar_fill", {7, 7}},
}};

constexpr int highestIconNumber = 99;

}  // namespace

Widget& Widget::addGroup(std::string name, Point at) {
    auto& group = add<Widget>(std::move(name), root_);
    group.moveTo(at);
    return group;
}

stage::Image& Widget::addPicture(std::string_view picture, Point at, double scale) {
    return add<stage::Image>("", root_.art.picture(picture), at, scale);
}

stage::Image& Widget::addPicture(std::string_view picture, const Rect& box) {
    auto& image = addPicture(picture);
    image.fitInto(box);
    return image;
}

stage::NineSlice& Widget::addPlate(Plate plate, const Rect& box) {
    // The lookup is by position and unchecked, so a new or moved `Plate` needs the same change in
    // `plates`.
    const PlateArt& art = plates[static_cast<std::size_t>(plate)];
    return add<stage::NineSlice>("", root_.art.picture(art.picture), art.corner, box);
}

stage::TextField& Widget::addText(std::string name, const Rect& box, const stage::TextStyle& textStyle,
                                  std::string_view text) {
    return add<stage::TextField>(std::move(name), box, textStyle, text);
}

stage::TextField& Widget::addBoxedText(std::string name, const Rect& box, const stage::TextStyle& textStyle,
                                       std::string_view text) {
    return addGroup(std::move(name)).addText("txx", box, textStyle, text);
}

stage::TextField& Widget::addAmount(std::string name, const Rect& box, std::string_view picture,
                                    const stage::TextStyle& textStyle) {
    Widget& group = addGroup(std::move(name));
    group.addPlate(Plate::Well, box);
    // The picture is 8 larger than the box is high and starts 8 left of it. In a box 100 by 32 it
    // is 40 across, from -8 to 32; the text starts at 34, is 60 wide and ends 6 short of the right
    // edge. A box narrower than its height plus 8 leaves the text a negative width.
    const double size = box.height + 8;
    group.addPicture(picture, Rect::around({box.x + size / 2 - 8, box.centre().y}, size, size));
    return group.addText("txx", {box.x + size - 6, box.y + 2, box.width - size, box.height - 4}, textStyle);
}

void Widget::addShield(const Rect& box) {
    add<stage::HitArea>("", box);
}

Button& Widget::addButton(std::string name, const Rect& box, Tone tone, Icon icon, std::string label) {
    Button& button = addButton(std::move(name), ButtonClass::Labelled, box, tone);
    button.setIcon(icon);
    button.txx = std::move(label);
    return button;
}

Button& Widget::addRoundButton(std::string name, Point centre, Tone tone, Icon icon, double size) {
    Button& button = addButton(std::move(name), ButtonClass::Round, Rect::around(centre, size, size), tone);
    button.setIcon(icon);
    return button;
}

Button& Widget::addButton(std::string name, ButtonClass kind, const Rect& box, Tone tone) {
    return add<Button>(std::move(name), root_, kind, box, tone);
}

IconClip::IconClip(stage::Art& art, Point centre, double size)
    : Clip(highestIconNumber), art_(art), image_(add<stage::Image>("")) {
    moveTo(centre);
    setScale(size / naturalSize);
}

void IconClip::show(int number, std::string_view picture) {
    // Comes before the early return, because the frame is what tells the icon's number, even when
    // two numbers share a picture.
    gotoAndStop(number);
    if (image_.picture != nullptr && image_.picture->name == picture) return;
    image_.picture = picture.empty() ? nullptr : &art_.picture(picture);
}

Gauge::Gauge(GameRoot& root, const Rect& box, stage::Color fill)
    : Widget(root), width_(box.width), fill_(addPlate(Plate::BarFill, box)) {
    // The fill was already added in the initialiser list, so the track has to be moved to the
    // bottom to lie behind it.
    setIndex(addPlate(Plate::BarTrack, box), 0);
    setColor(fill);
    fill_.mask = box;
}

void Gauge::setShare(double share) {
    // Only the mask changes, so the rounded ends of the fill are not squeezed. For a width of 200,
    // a share of 0.25 uncovers 50 and 1.5 uncovers 200; zero, negative and NaN shares uncover
    // nothing.
    fill_.mask->width = share > 0 ? width_ * std::min(share, 1.0) : 0;
}

}  // namespace velmora::widgets
