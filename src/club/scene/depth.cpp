#include "club/scene/scene.h"

namespace velmora::club {
namespace {

constexpr int firstMainFloorRow = 36;

/// The passage to the backstage lounge belongs to no room. Drawn with the street, which is in front of
/// everything, whoever passes there would cover the people on the main floor.
Layer drawnIn(Layer layer, Cell cell) {
    return layer == Layer::Outside && cell.cY < firstMainFloorRow ? Layer::Backstage : layer;
}

}  // namespace

void Scene::stack(Node& walker, int& lastDepth) {
    auto entry = std::ranges::find(stacked_, &walker, &Stacked::node);
    if (entry == stacked_.end()) entry = stacked_.insert(entry, {&walker});
    checkCXY(*entry, lastDepth);
    orderLocally(*entry);
}

void Scene::checkCXY(Stacked& entry, int& lastDepth) {
    const Cell cell = cellOf(entry.node->position());
    const Layer layer = layerOf(cell);
    root_.cX = cell.cX;
    root_.cY = cell.cY;
    root_.depth = static_cast<int>(layer);

    const Node* marker = find({SceneId::Depth, static_cast<int>(drawnIn(layer, cell))});
    if (root_.depth == lastDepth && marker == entry.marker) return;
    lastDepth = root_.depth;
    entry.marker = marker;
    setIndex(*entry.node, indexOf(*marker));
}

void Scene::orderLocally(const Stacked& entry) {
    const Node& walker = *entry.node;
    int index = indexOf(walker);
    for (const Stacked& other : stacked_) {
        if (other.marker != entry.marker || other.node->y == walker.y) continue;
        const int otherIndex = indexOf(*other.node);
        if ((walker.y > other.node->y) == (index > otherIndex)) continue;
        // Only the walker moves, so what stands still keeps its order.
        setIndex(walker, otherIndex);
        index = otherIndex;
    }
}

}  // namespace velmora::club
