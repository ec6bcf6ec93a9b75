/*
 * Fills an empty `Scene` from a `Plan`. Areas, limits and characters go in first, then the plan's
 * children in their order, each through the maker that its kind selects. Makers create a node and
 * record it in the scene's typed tables, while `addChild` alone applies the position, mirroring
 * and looseness from the plan. The name index, the culling lists and the depth order follow, since
 * they need the finished children.
 */
#include "club/scene/scene_builder.h"

#include <fmt/format.h>

#include <stdexcept>

#include "club/characters/character.h"
#include "club/scene/ambience.h"
#include "club/scene/pictures.h"

namespace velmora::club {
namespace {

using stage::Clip;
using stage::Image;
using stage::Node;
using stage::Point;

/// The sunken lounge and the stage.
constexpr Numbered<double, Scene::stepAreaCount> stepHeights{{15, -50}};
constexpr int objectCount = 17;
constexpr int wallCount = 14;
constexpr int rowOfFive = 5;
constexpr Point smokeNozzle{14, -2};
constexpr Point topCup{-8, 42};

/// Where a child's picture stands, from the child's position.
Point footOf(const Plan::Child& child) {
    // `addChild` puts the node at floor plus anchor, so a picture at minus the anchor lands back
    // on the floor point. With floor (1600, 100) and anchor (0, -40), the node is at (1600, 60)
    // and its picture 40 lower, at 100.
    return child.anchor * -1;
}

int numberIn(const Plan::Child& child, std::string_view prefix) {
    // A name that yields no number counts as number 1.
    return numberAfter(prefix, child.name).value_or(1);
}

template <class T>
T& addPatch(Clip& scene, const std::string& name, Plan::Patch patch) {
    // The corners become relative to the centre, where the area is then moved: corner (1700, -725)
    // around (1600, -725) is stored as (100, 0). The patch is a copy, so the plan stays unchanged.
    for (Point& corner : patch.corners) corner = corner - patch.centre;
    T& area = scene.add<T>(name, std::move(patch.corners));
    area.moveTo(patch.centre);
    return area;
}

}  // namespace

void SceneBuilder::build(const Plan& plan) {
    addAreas(plan);
    addLimits(plan.limits);
    addCharacters();
    for (const Plan::Child& child : plan.children) addChild(child);
    indexNames();
    listCulled();
    for (Node* prop : loose_) {
        // 0 is `Layer::None`: the prop has not been given a layer yet.
        int lastDepth = 0;
        scene_.stack(*prop, lastDepth);
    }
}

void SceneBuilder::addAreas(const Plan& plan) {
    for (const auto& [name, patch] : plan.areas) addPatch<stage::Area>(scene_, name, patch);
    for (int number : oneTo(Scene::stepAreaCount)) {
        const std::string name = fmt::format("high_{}", number);
        // `at` throws if the plan lacks either of these boxes. The heights have opposite signs:
        // walkers are drawn 15 pixels lower on the first and 50 higher on the second.
        scene_.stepAreas_[number] = &addPatch<StepArea>(scene_, name, plan.boxes.at(name));
        scene_.stepAreas_[number]->high = stepHeights[number];
    }
}

void SceneBuilder::addLimits(const stage::Rect& limits) {
    // Each marker carries one coordinate that counts: `Scene::limits` reads only x from the
    // `limitX` pair and only y from the `limitY` pair.
    const auto mark = [this](const char* name, Point at) { return &scene_.add<Marker>(name, at); };
    scene_.limitX_ = {{mark("limitX_1", {limits.x, 0}), mark("limitX_2", {limits.right(), 0})}};
    scene_.limitY_ = {{mark("limitY_1", {0, limits.y}), mark("limitY_2", {0, limits.bottom()})}};
}

void SceneBuilder::addCharacters() {
    // All slots get their character up front, so `Scene::character` can dereference its pointer
    // without a check.
    for (int slot : oneTo(shell::characterSlots)) {
        scene_.characters_[slot] = &scene_.add<Character>(SceneId::character(slot).name(), root_, slot);
    }
}

void SceneBuilder::addChild(const Plan::Child& child) {
    using Maker = Node& (SceneBuilder::*)(const Plan::Child&);
    static const std::map<std::string_view, Maker> makers{
        {"", &SceneBuilder::addPicture},
        {"marker", &SceneBuilder::addMarker},
        {"scenery", &SceneBuilder::addScenery},
        {"litter", &SceneBuilder::addLitter},
        {"furniture", &SceneBuilder::addFurniture},
        {"pole", &SceneBuilder::addPole},
        {"table", &SceneBuilder::addTable},
        {"dumpster", &SceneBuilder::addDumpster},
        {"barBottle", &SceneBuilder::addBarBottle},
        {"flicker", &SceneBuilder::addFlicker},
        {"billboard", &SceneBuilder::addBillboard},
        {"cat", &SceneBuilder::addCat},
        {"smokeMachine", &SceneBuilder::addSmokeMachine},
        {"trophies", &SceneBuilder::addTrophies},
    };
    const auto maker = makers.find(child.kind);
    // A new kind in the plan needs an entry in the table above, or loading the club ends here.
    if (maker == makers.end()) throw std::runtime_error("the club's plan has an unknown kind: " + child.kind);

    Node& node = (this->*maker->second)(child);
    // Adds to the position instead of replacing it, because `addScenery` has already moved its
    // node to the middle of its pictures.
    node.moveTo(node.position() + child.floor + child.anchor);
    if (child.mirror) node.scaleX = -1;
    if (child.loose) loose_.push_back(&node);
}

// Fills the slots that `Scene::find` reads. A child without a number settles its family; otherwise
// numbers are tried from 1 up to the first gap. With 1, 2 and 4 present the index ends at 2, and 4
// is found by name instead.
void SceneBuilder::indexNames() {
    for (int family = SceneId::None + 1; family < SceneId::familyCount; ++family) {
        auto& members = scene_.named_[family];
        SceneId id{static_cast<SceneId::Family>(family)};
        members.push_back(scene_.child(id.name()));
        if (members.front() != nullptr) continue;
        for (id.number = 1; Node* member = scene_.child(id.name()); ++id.number) members.push_back(member);
    }
}

void SceneBuilder::listCulled() {
    // A name without a child is skipped silently, so a renamed child in the plan just drops out of
    // its list.
    const auto list = [this](std::vector<Node*>& nodes, const std::string& name) {
        if (Node* node = scene_.child(name)) nodes.push_back(node);
    };
    for (int number : oneTo(wallCount)) list(scene_.walls_, fmt::format("wall_{}", number));
    // The object numbers run across kinds: tables from 1, the dumpster at 9, urinals from 10 and
    // poles from 13.
    for (int number : oneTo(objectCount)) list(scene_.culled_, SceneId::object(number).name());
    for (int number : oneTo(rowOfFive)) {
        list(scene_.culled_, SceneId{SceneId::Locker, number}.name());
        list(scene_.culled_, SceneId{SceneId::Cabin, number}.name());
    }
    for (const char* name : {"construction", "fridge", "office", "bar_1", "bar_1_3", "dancefloor", "bar_2",
                             "safe", "binder", "trophies", "ob_38", "ob_39", "dressingtable"}) {
        list(scene_.culled_, name);
    }
}

Node& SceneBuilder::addMarker(const Plan::Child& child) {
    return scene_.add<Marker>(child.name);
}

/// Scenery is drawn in the scene's own coordinates, cut into pieces that waste few pixels.
Node& SceneBuilder::addScenery(const Plan::Child& child) {
    auto& scenery = scene_.add<Clip>(child.name);
    for (int piece = 1;; ++piece) {
        const std::string name = fmt::format("club/scenery/{}_{}", child.name, piece);
        // Pieces are numbered without gaps, since the first missing one ends the search.
        if (!root_.art.has(name)) break;
        scenery.add<Image>("", root_.art.picture(name));
    }
    if (scenery.children().empty()) throw std::runtime_error("the club has no picture of its " + child.name);
    // Gives the scenery a position in its middle without shifting what is seen: with the centre at
    // (800, 300), each piece moves to (-800, -300) inside it. The bounds must be taken before the
    // pieces move.
    scenery.moveTo(scenery.bounds().centre());
    for (const auto& piece : scenery.children()) piece->moveTo(scenery.position() * -1);
    return scenery;
}

// One plan entry stands for all puddles and dropped bottles. They start hidden, as `ShowClip`
// does, and even numbers are flipped for variety.
Node& SceneBuilder::addLitter(const Plan::Child& /*child*/) {
    const auto drop = [this](SceneId id, const ShowClip::Kind& kind, const stage::Picture& picture) {
        auto& litter = scene_.add<ShowClip>(id.name(), kind);
        litter.add<Image>("", picture);
        litter.scaleX = id.number % 2 == 0 ? -1 : 1;
        return &litter;
    };
    for (int number : oneTo(shell::puddleCount)) {
        scene_.puddles_[number] =
            drop({SceneId::Puddle, number}, ShowClip::puddle, clubPicture(root_.art, "puddle"));
    }
    for (int number : oneTo(shell::bottleCount)) {
        scene_.bottles_[number] = drop({SceneId::Bottle, number}, ShowClip::droppedBottle,
                                       clubPicture(root_.art, "dropped_bottle"));
    }
    // `addChild` applies the plan entry's position and flags to the returned node, here the last
    // bottle alone.
    return scene_.bottle(shell::bottleCount);
}

Node& SceneBuilder::addFurniture(const Plan::Child& child) {
    // A picture named in the plan wins over the item's usual stem. Joining `furniture_` is what
    // makes the piece follow `showLevels`.
    const std::string_view stem = child.picture.empty() ? pictureStem(child.item) : child.picture;
    return *scene_.furniture_.emplace_back(
        &scene_.add<Furniture>(child.name, root_.art, child.item, stem, footOf(child)));
}

Node& SceneBuilder::addPole(const Plan::Child& child) {
    // The item is fixed, so poles change level together with the stage, whatever item the plan
    // gives. The empty point keeps the picture at the node's own position.
    return *scene_.furniture_.emplace_back(
        &scene_.add<Furniture>(child.name, root_.art, shell::Item::Dancefloor, "pole", Point{}));
}

Node& SceneBuilder::addTable(const Plan::Child& child) {
    const int number = numberIn(child, "ob_");
    // The number in the name picks the slot, so "ob_4" is what `Scene::table(4)` returns. The same
    // pointer also goes into the furniture list.
    scene_.tables_[number] = &scene_.add<Table>(child.name, root_.art, number);
    return *scene_.furniture_.emplace_back(scene_.tables_[number]);
}

Node& SceneBuilder::addDumpster(const Plan::Child& child) {
    // Kept out of `furniture_`, so `showLevels` does not touch it.
    scene_.dumpster_ = &scene_.add<Dumpster>(child.name, root_.art, footOf(child));
    return *scene_.dumpster_;
}

Node& SceneBuilder::addBarBottle(const Plan::Child& child) {
    auto& bottle = scene_.add<BarBottle>(child.name, root_.art);
    scene_.barBottles_[numberIn(child, "bottleBar_")] = &bottle;
    return bottle;
}

Clip& SceneBuilder::addStanding(const Plan::Child& child, std::string_view picture) {
    auto& prop = scene_.add<Clip>(child.name);
    // The clip itself sits at the anchor point and only its picture is offset to the foot, so
    // parts added later are placed relative to the anchor point.
    prop.add<Image>("", clubPicture(root_.art, picture), footOf(child));
    return prop;
}

Node& SceneBuilder::addPicture(const Plan::Child& child) {
    return addStanding(child, child.picture);
}

Node& SceneBuilder::addFlicker(const Plan::Child& child) {
    // The tube gets no foot offset, so an anchor in the plan shifts the light itself.
    return scene_.add<Flicker>(child.name, root_, clubPicture(root_.art, child.picture));
}

Node& SceneBuilder::addBillboard(const Plan::Child& child) {
    return scene_.add<LeadingClub>(child.name, root_);
}

Node& SceneBuilder::addCat(const Plan::Child& child) {
    Clip& cat = addStanding(child, "cat");
    // Added after the cat's picture so that the eyelids lie in front of it. They sit at the clip's
    // origin, so the cat's anchor must bring its eyes there.
    cat.add<Blink>("", root_, clubPicture(root_.art, "cat_eyelids"));
    return cat;
}

Node& SceneBuilder::addSmokeMachine(const Plan::Child& child) {
    auto& machine = scene_.add<Clip>(child.name);
    machine.add<Image>("", clubPicture(root_.art, "smoke_machine"));
    // The smoke is a child of the machine, so the nozzle offset moves and mirrors with it.
    machine.add<StageSmoke>("", root_).moveTo(smokeNozzle);
    return machine;
}

Node& SceneBuilder::addTrophies(const Plan::Child& child) {
    Clip& cabinet = addStanding(child, "trophies");
    // The glint is placed from the cabinet's anchor point, not its foot, so a changed anchor needs
    // a new `topCup`.
    cabinet.add<TrophyGlint>("", root_).moveTo(topCup);
    return cabinet;
}

}  // namespace velmora::club
