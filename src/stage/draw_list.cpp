/*
 * Collects the shapes to draw, each with the matrix, colour and clip in force when it was added. A
 * Scope multiplies its matrix and colour into the current state, so nested drawing adds up. Shapes
 * that are fully transparent or outside the clip are mostly dropped on the way in.
 */
#include "stage/draw_list.h"

#include "stage/art.h"
#include "stage/text_block.h"

namespace velmora::stage {

DrawList::Scope::Scope(DrawList& list, const Matrix& matrix, Color color) : list_(list), outer_(list.state_) {
    list_.state_.matrix = outer_.matrix * matrix;
    list_.state_.color = outer_.color * color;
}

void DrawList::Scope::clipTo(const Rect& local) {
    DrawState& state = list_.state_;
    // The rectangle goes through the matrix first, because the clip is kept in the coordinates of
    // the view. Intersecting means that a clip can only shrink.
    state.clip = state.matrix(local).intersected(state.clip);
}

void DrawList::clear(const Rect& view) {
    items_.clear();
    upcoming.clear();
    state_ = {.clip = view};
}

bool DrawList::shows(const Rect& local) const {
    return state_.color.a > 0 && !state_.matrix(local).intersected(state_.clip).empty();
}

void DrawList::picture(const Picture& picture) {
    slice(picture, picture.bounds, picture.bounds);
}

void DrawList::picture(const Picture& picture, const Matrix& placing, Color tint) {
    const Scope scope(*this, placing, tint);
    this->picture(picture);
}

void DrawList::slice(const Picture& picture, const Rect& source, const Rect& target) {
    // The item holds the picture's address, so the picture must outlive the list's items. The same
    // goes for text blocks and bitmaps.
    if (shows(target)) items_.push_back({PictureShape{&picture, source, target}, state_});
}

void DrawList::text(const TextBlock& block) {
    if (!block.text.empty() && shows({0, 0, block.width, block.height}))
        items_.push_back({TextShape{&block}, state_});
}

void DrawList::fill(const Rect& rect, Color color) {
    if (!shows(rect)) return;
    // The corners run round the outline in order, starting at the top left.
    fill({Point{rect.x, rect.y},
          {rect.right(), rect.y},
          {rect.right(), rect.bottom()},
          {rect.x, rect.bottom()}},
         color);
}

void DrawList::fill(const std::array<Point, 4>& corners, Color color) {
    const Scope scope(*this, {}, color);
    // Only the alpha is tested for free corners; the clip travels with the item in its state.
    if (state_.color.a > 0) items_.push_back({FillShape{corners}, state_});
}

void DrawList::bitmap(const Bitmap& bitmap, const Rect& target) {
    if (!bitmap.pixels.empty() && shows(target)) items_.push_back({BitmapShape{&bitmap, target}, state_});
}

}  // namespace velmora::stage
