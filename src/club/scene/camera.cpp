/*
 * Keeps a target offset for the scene in cntSx and cntSy and eases the scene's real position
 * towards it. Following, dragging and flying in set the target, while a shake moves the scene
 * itself. Culling then compares the children's places on screen with the stage and sets their
 * visibility.
 */
#include "club/scene/camera.h"

#include "club/scene/scene.h"
#include "stage/stage.h"

namespace velmora::club {
namespace {

using shell::Panel;
using stage::Point;
using stage::stageHeight;
using stage::stageWidth;

/// Where on screen the feet of whoever is followed stand.
constexpr Point followSpot{400, 315};
constexpr int firstDragFrame = 2;
constexpr double dragThreshold = 10;
constexpr double dragGain = 1.5;
constexpr double easing = 0.4;
constexpr double propMargin = 0.75;

void aimAt(GameRoot& root, Point offset) {
    root.cntSx = offset.x;
    root.cntSy = offset.y;
}

// Aims at character 1 but puts the scene itself up to 1500 off the target on each axis, so that
// the easing in track glides it into place.
void flyIn(GameRoot& root, Scene& cnt) {
    aimAt(root, stage::stageRect.centre() - cnt.positionOf(SceneId::character(1)));
    cnt.x = root.cntSx + root.random.within(-500, 1500);
    cnt.y = root.cntSy + root.random.within(-500, 1500);
}

void drag(GameRoot& root, Point pointer) {
    if (!root.pressed) root.fromDrag = false;
    if (!root.pressed || root.pressedTimer < firstDragFrame) return;
    const Point moved = pointer - Point{root.lastPosiX, root.lastPosiY};
    // The distance is that of one pass, both axes added: 6 across and 5 down make 11 and end the
    // following. A smaller move still shifts the target, but a followed node sets it afresh on the
    // next pass.
    if (std::abs(moved.x) + std::abs(moved.y) > dragThreshold) {
        root.persoOn = 0;
        root.camWhat = {};
        root.fromDrag = true;
    }
    aimAt(root, Point{root.cntSx, root.cntSy} + moved * dragGain);
}

// The strength left is also the time left: a shake of 8 starts with jolts of up to 4 either way
// and, at a slowmotion of 1, is over after 8 passes. The target is not touched, so the easing
// draws the scene back.
void shake(GameRoot& root, Scene& cnt) {
    if (!(root.shake > 0)) return;
    cnt.x += root.random.within(-root.shake / 2, root.shake / 2) * root.slowmotion;
    cnt.y += root.random.within(-root.shake / 2, root.shake / 2) * root.slowmotion;
    root.shake -= root.slowmotion;
}

// With limits.x at 100 the offset is capped at -100, which puts that edge on the left of the
// screen. If the limits are narrower than the stage, the outer max wins and the right edge is the
// one kept.
Point withinLimits(Point offset, const stage::Rect& limits) {
    return {std::max(std::min(offset.x, -limits.x), stageWidth - limits.right()),
            std::max(std::min(offset.y, -limits.y), stageHeight - limits.bottom())};
}

void track(GameRoot& root, Scene& cnt, Panel shown) {
    if (const stage::Node* followed = cnt.find(root.camWhat)) aimAt(root, followSpot - followed->position());
    const Point pointer = root.display.input().pointer();
    if (shown == Panel::Hud || shown == Panel::Construction) drag(root, pointer);
    // Stored even when the panel allows no drag, so that a later drag measures from the last pass
    // and not from an old place.
    root.lastPosiX = pointer.x;
    root.lastPosiY = pointer.y;
    shake(root, cnt);
    // The target is clamped after all that sets it; otherwise a drag past the edge would pile up
    // distance that has to be dragged back first.
    aimAt(root, withinLimits({root.cntSx, root.cntSy}, cnt.limits()));
    stage::ease(cnt.x, root.cntSx, easing * root.slowmotion);
    stage::ease(cnt.y, root.cntSy, easing * root.slowmotion);
}

/// Whether a child whose own extent is `bounds` is within `margin` times its size of the screen.
bool nearScreen(const Scene& cnt, const stage::Node& child, const stage::Rect& bounds, double margin) {
    const Point at = cnt.onScreen(child.position());
    // With a margin of 0.75, a prop 100 wide is near at x = -74 but no longer at x = -75.
    const Point reach = Point{bounds.width, bounds.height} * margin;
    return at.x + reach.x > 0 && at.x - reach.x < stageWidth && at.y + reach.y > 0 &&
           at.y - reach.y <= stageHeight;
}

/// A picture that stands well to one side of its position is in view before its position is near.
bool inView(const Scene& cnt, const stage::Node& child, const stage::Rect& bounds) {
    return !child.matrix()(bounds).moved(cnt.position()).intersected(stage::stageRect).empty();
}

void cull(const Scene& cnt, const std::vector<stage::Node*>& children, double margin) {
    for (stage::Node* child : children) {
        // A clip's extent is that of all it holds, gone through anew each time it is asked for.
        const stage::Rect bounds = child->bounds();
        child->visible = nearScreen(cnt, *child, bounds, margin) || inView(cnt, *child, bounds);
    }
}

}  // namespace

void moveCamera(GameRoot& root, Panel shown) {
    Scene& cnt = scene(root);
    if (root.activateStuff) flyIn(root, cnt);
    // In a pause the camera moves only under these two panels. A fly-in set up during another
    // pause keeps its start and glides once track runs again.
    if (!root.pausedd || shown == Panel::Construction || shown == Panel::ObjectUpgrade)
        track(root, cnt, shown);
    root.activateStuff = false;
}

void visCheckGo(GameRoot& root) {
    cull(scene(root), scene(root).culled(), propMargin);
}

void cullWalls(GameRoot& root) {
    cull(scene(root), scene(root).walls(), 1);
}

}  // namespace velmora::club
