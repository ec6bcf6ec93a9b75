/*
 * Turns a plan into the nodes of a scene, with `build` as the single entry and one private helper
 * for each kind of child or group. The builder owns neither the game root nor the scene, so both
 * must outlive it.
 */
#pragma once

#include "club/scene/scene.h"

namespace velmora::club {

/// Fills a new scene with what the plan lists.
class SceneBuilder {
public:
    SceneBuilder(GameRoot& root, Scene& scene) : root_(root), scene_(scene) {}

    void build(const Plan& plan);

private:
    using Node = stage::Node;

    void addAreas(const Plan& plan);
    void addLimits(const stage::Rect& limits);
    void addCharacters();
    void addChild(const Plan::Child& child);
    void indexNames();
    void listCulled();

    // Each of these helpers hands back the node it added by reference, so a caller can go on
    // setting it up.
    Node& addMarker(const Plan::Child& child);
    Node& addScenery(const Plan::Child& child);
    Node& addLitter(const Plan::Child& child);
    Node& addFurniture(const Plan::Child& child);
    Node& addPole(const Plan::Child& child);
    Node& addTable(const Plan::Child& child);
    Node& addDumpster(const Plan::Child& child);
    Node& addBarBottle(const Plan::Child& child);
    Node& addPicture(const Plan::Child& child);
    Node& addFlicker(const Plan::Child& child);
    Node& addBillboard(const Plan::Child& child);
    Node& addCat(const Plan::Child& child);
    Node& addSmokeMachine(const Plan::Child& child);
    Node& addTrophies(const Plan::Child& child);

    stage::Clip& addStanding(const Plan::Child& child, std::string_view picture);

    GameRoot& root_;
    Scene& scene_;
    // Raw pointers that own nothing, so a node listed here must stay alive while the list is in
    // use.
    std::vector<Node*> loose_;
};

}  // namespace velmora::club
