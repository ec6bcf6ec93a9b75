#include "club/overlay/tutorial_pointer.h"

#include <limits>
#include <numbers>

#include "club/characters/character.h"
#include "club/scene/scene.h"

namespace velmora::club {
namespace {

using stage::Point;
using stage::Rect;

constexpr int bobbingFrames = 20;
constexpr int stillFrame = 21;
constexpr Rect reach = stage::stageRect.inset(50);
/// How far the arrow draws back from its target and comes again while it bobs.
constexpr double bobHeight = 12;
/// At the edge the tip stands this far out from the clip's position, towards the target.
constexpr double edgeTip = 30;
/// The action bubbles are 62 across; the tip rests on their rim.
constexpr double bubbleRadius = 30;
/// A figure's extent around its feet, before a step or the stage raises it.
constexpr Rect figure{-26, -130, 52, 130};
/// The tip goes this far into what it points at, so that a tap on the tip lands there.
constexpr double tipInside = 2;
/// A prop's picture leaves a margin around what it draws.
constexpr double propMargin = 12;

double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

Point unit(Point along) {
    const double length = std::hypot(along.x, along.y);
    return length > 0 ? Point{along.x / length, along.y / length} : Point{0, -1};
}

/// Where a ray from the middle of `box` along `way` leaves it.
Point edgeOf(const Rect& box, Point way) {
    const double inf = std::numeric_limits<double>::infinity();
    const double across = way.x != 0 ? box.width / 2 / std::abs(way.x) : inf;
    const double down = way.y != 0 ? box.height / 2 / std::abs(way.y) : inf;
    return box.centre() + way * std::min(across, down);
}

bool isActionPoint(const GameRoot& root, shell::SceneId id) {
    return std::ranges::count(root.actionsWhat, id) > 0;
}

/// What the root's target is on the stage, and the point at which the tip touches it from the side `tail`.
struct Aimed {
    Rect shape;
    Point tip;
};

Aimed aimAt(const GameRoot& root, Point anchor, Point tail) {
    const Scene& cnt = scene(root);
    if (isActionPoint(root, root.arrow)) {
        const Rect bubble = Rect::around(anchor, 2 * bubbleRadius, 2 * bubbleRadius);
        return {bubble, anchor + tail * (bubbleRadius - tipInside)};
    }
    if (root.arrow.family == shell::SceneId::Character) {
        const Character& who = cnt.character(std::clamp(root.arrow.number, 1, shell::characterSlots));
        const double lift = who.anims() != nullptr ? who.anims()->y : 0;
        const Rect shape = figure.moved(anchor + Point{0, lift});
        return {shape, edgeOf(shape, tail) - tail * tipInside};
    }
    if (const stage::Node* prop = cnt.find(root.arrow); prop != nullptr && !prop->bounds().empty()) {
        const Rect shape = prop->stageBounds();
        return {shape, edgeOf(shape, tail) - tail * propMargin};
    }
    return {Rect::around(anchor, 0, 0), anchor};
}

/// The picture's turn for it to point along `way`: drawn, it points down at its origin.
double turnPointing(Point way) {
    return degrees(std::atan2(-way.x, way.y));
}

double bob(int frame) {
    return bobHeight * std::abs(std::sin(std::numbers::pi * frame / bobbingFrames));
}

}  // namespace

PointerLayout layOutPointer(const GameRoot& root) {
    PointerLayout layout;
    layout.shown = static_cast<bool>(root.arrow);
    if (!layout.shown) return layout;
    const Scene& cnt = scene(root);
    const Point anchor = cnt.onScreen(cnt.positionOf(root.arrow));
    const Point offset{root.arrowAdjustX, root.arrowAdjustY};
    const Point target = anchor + offset;
    layout.standing = {std::clamp(target.x, reach.x, reach.right()),
                       std::clamp(target.y, reach.y, reach.bottom())};
    layout.atEdge = layout.standing != target;

    const Rect picture = root.art.picture("overlay/pointer").bounds;
    if (layout.atEdge) {
        layout.turn = degrees(std::atan2(target.y - layout.standing.y, target.x - layout.standing.x));
        const Point way{std::cos(layout.turn * std::numbers::pi / 180),
                        std::sin(layout.turn * std::numbers::pi / 180)};
        layout.tip = layout.standing + way * edgeTip;
        layout.tail = way * -1;
        layout.reach = stage::Matrix::placing(layout.tip, turnPointing(way))(picture);
        return layout;
    }
    layout.tail = unit(offset);
    const Aimed aimed = aimAt(root, anchor, layout.tail);
    layout.target = aimed.shape;
    layout.tip = aimed.tip;
    const double turn = turnPointing(layout.tail * -1);
    layout.reach = stage::Matrix::placing(layout.tip, turn)(picture).united(
        stage::Matrix::placing(layout.tip + layout.tail * bobHeight, turn)(picture));
    return layout;
}

TutorialPointer::TutorialPointer(GameRoot& root)
    : Widget(root, stillFrame), arrow_(addPicture("overlay/pointer")) {
    visible = false;
    gotoAndStop(stillFrame);
}

void TutorialPointer::run() {
    GameRoot& game = root();
    layout_ = layOutPointer(game);
    visible = layout_.shown;
    if (!visible) {
        game.arrowAdjustX = game.arrowAdjustY = 0;
        return;
    }
    moveTo(layout_.standing);
    if (!layout_.atEdge) {
        if (frame() == stillFrame) gotoAndPlay(game.random.between(1, bobbingFrames - 1));
        rotation = 0;
    } else {
        gotoAndStop(stillFrame);
        rotation = layout_.turn;
    }
    frameScript(frame());
}

void TutorialPointer::frameScript(int frame) {
    if (frame == stillFrame && playing()) {
        gotoAndPlay(1);
        return;
    }
    if (frame == stillFrame) {
        // Along the clip's own x axis, which is turned towards the target.
        arrow_.rotation = -90;
        arrow_.moveTo({edgeTip, 0});
        return;
    }
    arrow_.rotation = turnPointing(layout_.tail * -1);
    arrow_.moveTo(layout_.tip - layout_.standing + layout_.tail * bob(frame));
}

}  // namespace velmora::club
