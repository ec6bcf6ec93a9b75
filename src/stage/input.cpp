/*
 * Finds the node under the pointer and turns queued input into hover, press, release and click
 * calls. `deliver` stops after one press or release, while moves and keys ahead of it go out in
 * the same call. Press and release both run `pointAt` first, so a click compares the node pressed
 * with the one under the pointer now.
 */
#include "stage/input.h"

#include "stage/clip.h"

namespace velmora::stage {
namespace {

constexpr int shortestPress = 2;

}  // namespace

Node* pointerTarget(Node& root, Point point) {
    const Clip* clip = root.asClip();
    if (!root.visible || (clip == nullptr && !root.takesPointer)) return nullptr;
    const Point local = root.matrix().inverse()(point);
    // A mask cuts off the children too, so it is tested before they are.
    if (root.mask && !root.mask->contains(local)) return nullptr;
    if (clip != nullptr) {
        for (const auto& child : clip->children() | std::views::reverse) {
            if (Node* target = pointerTarget(*child, local)) return target;
        }
    }
    return root.takesPointer && root.covers(local) ? &root : nullptr;
}

void Input::move(Point to) {
    // Only the newest of a run of moves is kept. One queued before a press stays, since the press
    // is then at the back.
    if (!queue_.empty() && queue_.back().kind == Event::Move) queue_.pop_back();
    queue_.push_back({Event::Move, to});
}

void Input::deliver(Node& root) {
    if (framesToHold_ > 0) --framesToHold_;
    while (!queue_.empty()) {
        // A press sets the count to 2: the next call lowers it to 1 and holds the release, the one
        // after reaches 0 and lets it through. Events behind a held release wait too, which keeps
        // their order.
        if (queue_.front().kind == Event::Release && framesToHold_ > 0) return;
        const Event event = std::move(queue_.front());
        queue_.pop_front();
        switch (event.kind) {
            case Event::Press: deliverPress(root, event.at); return;
            case Event::Release: deliverRelease(root); return;
            case Event::Move: pointAt(root, event.at); break;
            case Event::Key:
                for (const auto& listener : onKey) listener(event.key);
                break;
        }
    }
}

void Input::forgetRemoved() {
    if (hovered_ != nullptr && !hovered_->onStage()) hovered_ = nullptr;
    if (pressed_ != nullptr && !pressed_->onStage()) pressed_ = nullptr;
}

void Input::pointAt(Node& root, Point point) {
    pointer_ = point;
    Node* target = pointerTarget(root, point);
    if (target == hovered_) return;
    if (hovered_ != nullptr) hovered_->rollout();
    hovered_ = target;
    if (hovered_ != nullptr) hovered_->rollover();
}

void Input::deliverPress(Node& root, Point at) {
    pointAt(root, at);
    pressed_ = hovered_;
    taken_ = pressed_ != nullptr;
    down_ = true;
    clickCancelled_ = false;
    framesToHold_ = shortestPress;
    if (onPress) onPress();
}

void Input::deliverRelease(Node& root) {
    if (!down_) return;
    pointAt(root, pointer_);
    down_ = false;
    if (onRelease) onRelease();
    // Cleared only after onRelease, which can thus still read pressTarget() or cancel the click.
    Node* target = std::exchange(pressed_, nullptr);
    if (target != nullptr && target == hovered_ && !clickCancelled_) target->clicked();
}

}  // namespace velmora::stage
