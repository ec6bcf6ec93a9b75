/*
 * Gives display nodes something to draw and an area to be hit: pictures, sliced panels, fills,
 * outlines and text. Each `draw` runs inside the Scope that Node::render has opened, so it passes
 * the DrawList coordinates of its own and no transform. The `covers` overrides try the box test of
 * Node first and refine it only for points within the box.
 */
#include "stage/shapes.h"

#include "stage/draw_list.h"
#include "stage/stage.h"

namespace velmora::stage {
namespace {

/// The four lines that cut a span into two corners and a middle.
std::array<double, 4> cuts(double start, double length, double corner) {
    // A span from 0 of length 100 with corners of 20 is cut at 0, 20, 80 and 100.
    return {start, start + corner, start + length - corner, start + length};
}

}  // namespace

Image::Image(const Picture& shown, Point at, double scale) : picture(&shown) {
    moveTo(at);
    setScale(scale);
}

void Image::fitInto(const Rect& box) {
    const Rect own = bounds();
    if (own.empty()) return;
    setScale(std::min(box.width / own.width, box.height / own.height));
    // setScale made both scales equal, so scaleX serves for both axes. A picture of 100 by 50 at
    // the origin, in a box of 200 by 200 there, gets scale 2 and moves to (0, 50).
    moveTo(box.centre() - own.centre() * scaleX);
}

Rect Image::bounds() const {
    return picture != nullptr ? picture->bounds : Rect{};
}

bool Image::covers(Point local) const {
    if (!Node::covers(local)) return false;
    const Stage* owner = stage();
    // A null picture has empty bounds and was refused above, so `*picture` is not reached with
    // one. Off the stage, or with `painted` unset, the box alone decides.
    return owner == nullptr || !owner->art().painted || owner->art().painted(*picture, local);
}

void Image::draw(DrawList& list) const {
    if (picture != nullptr) list.picture(*picture);
}

PictureClip::PictureClip(std::vector<const Picture*> pictures)
    : Clip(static_cast<int>(pictures.size())), pictures_(std::move(pictures)), image_(add<Image>("")) {
    if (!pictures_.empty()) image_.picture = pictures_.front();
}

void PictureClip::frameScript(int frame) {
    // Frames count from 1, the vector from 0.
    image_.picture = pictures_[frame - 1];
}

void NineSlice::draw(DrawList& list) const {
    if (box.empty()) return;
    const Rect& whole = picture->bounds;
    // In a box too small for them, the corners shrink alike so that they stay round.
    const double shrink = std::min({1.0, box.width / (2 * corner_.x), box.height / (2 * corner_.y)});
    const auto fromX = cuts(whole.x, whole.width, corner_.x);
    const auto fromY = cuts(whole.y, whole.height, corner_.y);
    // The source is cut at full corner size and only the target shrinks. With corners of 20, a box
    // 20 wide and tall enough gives a shrink of 20 / 40 = 0.5, so the corners are 10 wide and the
    // middle column has no width.
    const auto toX = cuts(box.x, box.width, corner_.x * shrink);
    const auto toY = cuts(box.y, box.height, corner_.y * shrink);
    const auto cell = [](const auto& across, const auto& down, int column, int row) {
        return Rect{across[column], down[row], across[column + 1] - across[column],
                    down[row + 1] - down[row]};
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            list.slice(*picture, cell(fromX, fromY, column, row), cell(toX, toY, column, row));
        }
    }
}

void Fill::draw(DrawList& list) const {
    list.fill(box, color);
}

Area::Area(std::vector<Point> outline) : outline_(std::move(outline)) {
    // minmax needs at least one point.
    if (outline_.empty()) return;
    const auto [left, right] = std::ranges::minmax(outline_, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(outline_, {}, &Point::y);
    bounds_ = {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

bool Area::covers(Point local) const {
    if (!Node::covers(local)) return false;
    bool inside = false;
    // Starting from the last point includes the edge that closes the outline.
    Point from = outline_.back();
    for (const Point to : outline_) {
        // Counts the edges crossed on the way right from the point; an odd number means inside.
        // Comparing with > on both ends counts a corner at exactly this height once where the
        // outline passes through it, and skips level edges, whose division would be by 0.
        const bool spans = (from.y > local.y) != (to.y > local.y);
        if (spans && local.x < from.x + (to.x - from.x) * (local.y - from.y) / (to.y - from.y))
            inside = !inside;
        from = to;
    }
    return inside;
}

void HitArea::clicked() {
    if (onClick) onClick();
}

void HitArea::rollover() {
    if (onEnter) onEnter();
}

void HitArea::rollout() {
    if (onLeave) onLeave();
}

TextField::TextField(const Rect& box, const TextStyle& style, std::string_view text)
    : block_{std::string(text), style} {
    setBox(box);
}

void TextField::setText(std::string_view text) {
    block_.text = text;
    // notANumber equals nothing, not even itself, so the next setNumber writes its text afresh.
    number_ = notANumber;
}

void TextField::setNumber(double number, std::string_view before, std::string_view after) {
    if (number == number_ && block_.text.starts_with(before) && block_.text.ends_with(after)) return;
    block_.text.assign(before).append(numberText(number)).append(after);
    number_ = number;
}

void TextField::setBox(const Rect& box) {
    // The box's corner becomes the node's position; the block gets only the size.
    moveTo({box.x, box.y});
    block_.width = box.width;
    block_.height = box.height;
}

void TextField::draw(DrawList& list) const {
    list.text(block_);
}

}  // namespace velmora::stage
