/*
 * Answers questions about the built club: which child an id or item stands for, where it is, how
 * far the camera goes and how high the floor lies. `SceneBuilder` fills the private tables once,
 * during construction, and the lookups here rely on them.
 */
#include "club/scene/scene.h"

#include "club/scene/scene_builder.h"

namespace velmora::club {

using shell::Item;
using stage::Point;

stage::Field StepArea::field(std::string_view name) {
    return stage::Lookup(name)("high", high).orElse(Area::field(name));
}

Scene::Scene(GameRoot& root) : root_(root) {
    // Set before the build, so that children constructed with `root` already find this scene in
    // it. The levels come last, as they need the furniture list that the build fills.
    root.cnt = this;
    SceneBuilder(root, *this).build(Plan::load(root.assets));
    showLevels(root.userVars);
}

stage::Node* Scene::find(SceneId id) const {
    if (!id) return nullptr;
    // Slot 0 holds a family's child without a number, and slot n its child number n.
    const auto& family = named_[id.family];
    const auto number = static_cast<std::size_t>(id.number);
    if (number < family.size() && family[number] != nullptr) return family[number];
    // The effects add their children after the scene is built.
    return child(id.name());
}

Point Scene::positionOf(SceneId id) const {
    const Node* node = find(id);
    return node != nullptr ? node->position() : Point{};
}

stage::Rect Scene::limits() const {
    return {limitX_[1]->x, limitY_[1]->y, limitX_[2]->x - limitX_[1]->x, limitY_[2]->y - limitY_[1]->y};
}

double Scene::floorHeightAt(Point point) const {
    double height = 0;
    for (const StepArea* area : stepAreas_) {
        // An area's corners are relative to its position, so the point is shifted to match. Where
        // areas overlap, the last one visited decides.
        if (area->covers(point - area->position())) height = area->high;
    }
    return height;
}

// For a row, the marker goes on a middle piece, such as cabin 3 of 5. Tables use their enum value
// as table number, so the two must stay equal.
SceneId Scene::idOf(Item item) {
    constexpr int middleOfFive = 3;
    switch (item) {
        case Item::None: return {};
        case Item::Dancefloor: return {SceneId::Dancefloor};
        case Item::Bar1: return {SceneId::Bar, 1};
        case Item::Bar2: return {SceneId::Bar, 2};
        case Item::Urinals: return urinalId(2);
        case Item::Safe: return {SceneId::Safe};
        case Item::Lockers: return {SceneId::Locker, middleOfFive};
        case Item::Cabins: return {SceneId::Cabin, middleOfFive};
        case Item::DressingTable: return {SceneId::DressingTable};
        case Item::Facade: return {SceneId::Facade};
        case Item::Parking: return {SceneId::Parking};
        default: return tableId(static_cast<int>(item));
    }
}

Furniture& Scene::furnitureOf(Item item) const {
    Node* piece = find(idOf(item));
    // The cast is unchecked: whatever `idOf` names must be built as `Furniture`. An item without a
    // child gets table 1.
    return piece != nullptr ? static_cast<Furniture&>(*piece) : table(1);
}

void Scene::showLevels(const shell::Record& userVars) {
    for (Furniture* piece : furniture_) piece->showLevel(userVars.level(piece->item()));
}

}  // namespace velmora::club
