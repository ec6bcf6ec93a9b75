/*
 * Keeps a clip's children in drawing order and moves its timeline. Each child stores its own
 * index, so every change of order ends by renumbering the children that moved, and a change that
 * involves a clip also tells the stage to gather its clips again. Removed children are handed over
 * and not destroyed on the spot, because the child may be running the call. All frame changes go
 * through jump, which decides whether the frame's script runs.
 */
#include "stage/clip.h"

#include "stage/stage.h"

namespace velmora::stage {

// At least one frame, since advance divides by the count.
Clip::Clip(int frames) : frames_(std::max(frames, 1)) {
    isClip_ = true;
}

Node& Clip::adopt(std::string name, std::unique_ptr<Node> child) {
    child->name_ = std::move(name);
    child->parent_ = this;
    // Taken before the child is appended, when the count equals the index it will have.
    child->index_ = childCount();
    if (child->isClip_) noteClipsChanged();
    return *children_.emplace_back(std::move(child));
}

void Clip::remove(Node& child) {
    if (child.parent_ != this) return;
    // The place has to be found before parent_ is cleared, because indexOf answers -1 for a child
    // of another parent.
    const auto place = children_.begin() + indexOf(child);
    child.parent_ = nullptr;
    if (child.isClip_) noteClipsChanged();
    Stage* owner = stage();
    (owner != nullptr ? owner->removed_ : removed_).push_back(std::move(*place));
    children_.erase(place);
    // The child is still alive in the removed list and holds its old index, which is where the
    // later ones begin to shift. For the last child the range is empty.
    renumber(child.index_, childCount() - 1);
}

// Goes from the back, so that no removal leaves children to renumber.
void Clip::removeAll() {
    while (!children_.empty()) remove(*children_.back());
}

Node* Clip::child(std::string_view name) const {
    // Unnamed children have an empty name, and an empty query must not find one of them.
    if (name.empty()) return nullptr;
    const auto found =
        std::ranges::find_if(children_, [name](const auto& child) { return child->name_ == name; });
    return found != children_.end() ? found->get() : nullptr;
}

int Clip::indexOf(const Node& child) const {
    return child.parent_ == this ? child.index_ : -1;
}

void Clip::setIndex(const Node& child, int index) {
    if (child.parent_ != this) return;
    const auto from = children_.begin() + indexOf(child);
    const auto to = children_.begin() + std::clamp(index, 0, childCount() - 1);
    // With A B C D, moving A to 2 gives B C A D, and moving D to 1 gives A D B C. The index is
    // clamped, so a negative one means the back.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    const int landed = static_cast<int>(to - children_.begin());
    if (child.isClip_) noteClipsChanged();
    // child.index_ is still the old place here, so the two ends cover exactly the children that
    // shifted.
    renumber(std::min(child.index_, landed), std::max(child.index_, landed));
}

void Clip::noteClipsChanged() const {
    if (Stage* owner = stage()) owner->clipsChanged_ = true;
}

void Clip::renumber(int first, int last) {
    for (int index = first; index <= last; ++index) children_[index]->index_ = index;
}

void Clip::jump(int frame, bool playing) {
    // Set before the early return, so a jump to the current frame still starts or stops the clip,
    // and before the script, so a stop() in there has the last word.
    playing_ = playing;
    frame = std::clamp(frame, 1, frames_);
    if (frame == frame_) return;
    frame_ = frame;
    frameScript(frame);
}

void Clip::advance() {
    // Frame 5 of 5 goes to 5 % 5 + 1 = 1. A clip with one frame stays on it, and its script does
    // not run again.
    jump(frame_ % frames_ + 1, true);
}

int Clip::frameOf(std::string_view label) const {
    for (const auto& [name, frame] : labels_) {
        if (name == label) return frame;
    }
    // An unknown label means the current frame, so gotoAndPlay then only sets the clip playing.
    return frame_;
}

Rect Clip::bounds() const {
    Rect all;
    for (const auto& child : children_) {
        // Hidden children take up no room; the others are brought from their own coordinates into
        // this clip's.
        if (child->visible) all = all.united(child->matrix()(child->bounds()));
    }
    return mask ? all.intersected(*mask) : all;
}

bool Clip::covers(Point local) const {
    return std::ranges::any_of(children_, [local](const auto& child) {
        if (!child->visible) return false;
        const Point inner = child->matrix().inverse()(local);
        // Each child's mask is tested here, in the child's coordinates; this clip's own mask is
        // left to whoever calls covers.
        return !child->masksOut(inner) && child->covers(inner);
    });
}

void Clip::draw(DrawList& list) const {
    for (const auto& child : children_) child->render(list);
}

Field Clip::field(std::string_view name) {
    // "frame" wins over a child of that name, and children win over the fields of Node. Writing a
    // frame also stops the clip.
    if (name == "frame") {
        return Field::number([this] { return frame_; },
                             [this](double frame) { gotoAndStop(wholeWithin(frame, 1, frames_)); });
    }
    if (Node* found = child(name)) return Field::of(*found);
    return Node::field(name);
}

std::string Clip::describe() const {
    return "[object " + symbol() + "]";
}

}  // namespace velmora::stage
