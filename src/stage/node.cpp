/*
 * Works out a node's place, whether it shows and how it is drawn. Questions about the stage climb
 * the parent links to the root, which holds the Stage pointer. `render` sets transform, tint and
 * mask for a Scope that ends with the call, and leaves the shape itself to the virtual `draw`.
 */
#include "stage/node.h"

#include "stage/clip.h"
#include "stage/draw_list.h"

namespace velmora::stage {

Stage* Node::stage() const {
    return parent_ != nullptr ? parent_->stage() : stage_;
}

bool Node::shown() const {
    return visible && (parent_ != nullptr ? parent_->shown() : stage_ != nullptr);
}

Matrix Node::stageMatrix() const {
    return parent_ != nullptr ? parent_->stageMatrix() * matrix() : matrix();
}

bool Node::hitTest(Point point) const {
    // Only the node's own mask counts here, not those of its ancestors.
    const Point local = fromStage(point);
    return !masksOut(local) && covers(local);
}

void Node::render(DrawList& list) const {
    // Written this way round, the test skips a NaN alpha as well.
    if (!visible || !(alpha > 0)) return;
    DrawList::Scope scope(list, matrix(), tint.faded(std::min(alpha, 1.0)));
    if (mask) scope.clipTo(*mask);
    draw(list);
}

Field Node::field(std::string_view name) {
    if (name == "visible") {
        return Field::number([this] { return visible ? 1 : 0; },
                             [this](double value) { visible = value != 0; });
    }
    return Lookup(name)("x", x)("y", y)("scaleX", scaleX)("scaleY", scaleY)("rotation", rotation)("alpha",
                                                                                                  alpha)
        .found();
}

std::string Node::describe() const {
    return "[object Shape]";
}

Clip* Node::asClip() {
    return isClip_ ? static_cast<Clip*>(this) : nullptr;
}

const Clip* Node::asClip() const {
    return isClip_ ? static_cast<const Clip*>(this) : nullptr;
}

}  // namespace velmora::stage
