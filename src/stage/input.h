#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "stage/geometry.h"

namespace velmora::stage {

class Node;

/// Keys go by name. One that types a character is named by that character: "a", "B", "7", "_".
namespace keys {
inline constexpr std::string_view back = "back";
inline constexpr std::string_view space = "space";
inline constexpr std::string_view backspace = "backspace";
inline constexpr std::string_view tab = "tab";
inline constexpr std::string_view enter = "enter";
}  // namespace keys

/// Queues what the player does, and hands it to the tree at the start of a frame.
///
/// The club looks for a tapped character from the second frame of a press, and a trackpad's click is over
/// within one. So every press is seen for two frames, where it began, and every release for one.
class Input {
public:
    void press(Point at) { queue_.push_back({Event::Press, at}); }
    void move(Point to);
    void release() { queue_.push_back({Event::Release}); }
    void key(std::string name) { queue_.push_back({Event::Key, {}, std::move(name)}); }
    /// Whether everything queued has been delivered.
    bool idle() const { return queue_.empty(); }

    /// The pointer as the game has been told of it, in stage coordinates.
    Point pointer() const { return pointer_; }
    bool down() const { return down_; }
    /// What took the current press, if anything did.
    const Node* pressTarget() const { return pressed_; }
    /// Whether the current press, or the last one once it is released, went to a node that takes the pointer,
    /// such as a button. Such a press is no touch on what lies behind that node.
    bool pressTaken() const { return taken_; }
    /// The current press will not end in a click: it has turned into a drag.
    void cancelClick() { clickCancelled_ = true; }

    std::function<void()> onPress;
    std::function<void()> onRelease;
    std::vector<std::function<void(std::string_view)>> onKey;

    void deliver(Node& root);
    /// Lets go of nodes that have left the stage, before they are destroyed.
    void forgetRemoved();

private:
    struct Event {
        enum Kind { Press, Move, Release, Key } kind;
        Point at;
        std::string key;
    };

    void pointAt(Node& root, Point point);
    void deliverPress(Node& root, Point at);
    void deliverRelease(Node& root);

    std::deque<Event> queue_;
    Point pointer_;
    bool down_ = false;
    bool clickCancelled_ = false;
    bool taken_ = false;
    int framesToHold_ = 0;
    Node* hovered_ = nullptr;
    Node* pressed_ = nullptr;
};

/// The front-most node under a stage point that takes the pointer.
Node* pointerTarget(Node& root, Point point);

}  // namespace velmora::stage
