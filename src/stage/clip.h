#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "stage/node.h"

namespace velmora::stage {

/// A node with children and a timeline of frames numbered from 1.
///
/// A clip is made on frame 1, at rest; its constructor is that frame's first script. Once told to play it
/// moves on by one frame in every frame of the stage, from the next one on, and wraps after its last.
class Clip : public Node {
public:
    explicit Clip(int frames = 1);

    /// Makes a child in front of the others. Only children that a path must reach need a name.
    template <class T, class... Args>
    T& add(std::string name, Args&&... args) {  // NOLINT(performance-unnecessary-value-param): moved on
        return static_cast<T&>(adopt(std::move(name), std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Node& adopt(std::string name, std::unique_ptr<Node> child);
    /// Takes a child off the display. It is destroyed at the end of the frame, so it may be the caller.
    void remove(Node& child);
    void removeAll();

    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    Node* child(std::string_view name) const;
    int childCount() const { return static_cast<int>(children_.size()); }
    /// 0 is the back.
    int indexOf(const Node& child) const;
    /// The children between its old and its new place shift by one.
    void setIndex(const Node& child, int index);
    void bringToFront(const Node& child) { setIndex(child, childCount() - 1); }

    int frame() const { return frame_; }
    int frames() const { return frames_; }
    bool playing() const { return playing_; }
    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    /// Both run the script of the frame at once, unless the clip stands there already.
    void gotoAndPlay(int frame) { jump(frame, true); }
    void gotoAndStop(int frame) { jump(frame, false); }
    void gotoAndPlay(std::string_view label) { gotoAndPlay(frameOf(label)); }
    void addLabel(std::string label, int frame) { labels_.emplace_back(std::move(label), frame); }

    /// The name of the clip's class in the variable editor.
    virtual std::string symbol() const { return "Clip"; }

    Rect bounds() const override;
    bool covers(Point local) const override;
    Field field(std::string_view name) override;
    std::string describe() const override;

protected:
    /// Runs on arriving at a frame.
    virtual void frameScript(int /*frame*/) {}
    /// Runs once in every frame while the clip is on the stage, after its children's.
    virtual void prog() {}
    void draw(DrawList& list) const override;

private:
    friend class Stage;

    void jump(int frame, bool playing);
    void advance();
    void renumber(int first, int last);
    int frameOf(std::string_view label) const;
    /// Tells the stage, if this clip is on one, that its clips must be gathered again.
    void noteClipsChanged() const;

    std::vector<std::unique_ptr<Node>> children_;
    /// Removed while this clip was itself off the stage; they go when it does.
    std::vector<std::unique_ptr<Node>> removed_;
    std::vector<std::pair<std::string, int>> labels_;
    int frames_;
    int frame_ = 1;
    bool playing_ = false;
};

}  // namespace velmora::stage
