#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "stage/field.h"
#include "stage/geometry.h"

namespace velmora::stage {

class Clip;
class DrawList;
class Stage;

/// Anything in the display tree.
class Node {
public:
    Node() = default;
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    /// Degrees, clockwise.
    double rotation = 0;
    double alpha = 1;
    Color tint;
    bool visible = true;
    /// Whether the pointer stops here, rather than passing through to what lies behind.
    bool takesPointer = false;
    /// Nothing outside this is drawn or hit; in the node's own coordinates.
    std::optional<Rect> mask;

    Point position() const { return {x, y}; }
    void moveTo(Point point) { x = point.x, y = point.y; }
    void setScale(double scale) { scaleX = scaleY = scale; }

    const std::string& name() const { return name_; }
    Clip* parent() const { return parent_; }
    /// The stage that this is on, if any.
    Stage* stage() const;
    bool onStage() const { return stage() != nullptr; }
    /// On the stage, and visible along with everything above it.
    bool shown() const;

    Matrix matrix() const { return Matrix::placing({x, y}, rotation, scaleX, scaleY); }
    Matrix stageMatrix() const;
    Point toStage(Point local = {}) const { return stageMatrix()(local); }
    Point fromStage(Point point) const { return stageMatrix().inverse()(point); }

    /// In its own coordinates.
    virtual Rect bounds() const { return {}; }
    Rect stageBounds() const { return stageMatrix()(bounds()); }
    /// Whether a point in its own coordinates lies on its drawn shape.
    virtual bool covers(Point local) const { return !bounds().empty() && bounds().contains(local); }
    /// Whether a stage point lies on its drawn shape, be the node itself visible or not.
    bool hitTest(Point point) const;

    void render(DrawList& list) const;

    virtual Field field(std::string_view name);
    /// What a path that ends here reads as.
    virtual std::string describe() const;

    virtual void clicked() {}
    virtual void rollover() {}
    virtual void rollout() {}

    /// This node, if it is a clip.
    Clip* asClip();
    const Clip* asClip() const;

protected:
    /// Draws in its own coordinates.
    virtual void draw(DrawList& /*list*/) const {}
    bool masksOut(Point local) const { return mask && !mask->contains(local); }

private:
    friend class Clip;
    friend class Stage;

    std::string name_;
    Clip* parent_ = nullptr;
    /// Among its parent's children. Depth sorting asks for it hundreds of times a frame.
    int index_ = 0;
    /// Set on the root alone.
    Stage* stage_ = nullptr;
    bool isClip_ = false;
};

}  // namespace velmora::stage
