#include "club/overlay/tutorial_pointer.h"

#include <array>
#include <limits>
#include <numbers>
#include <optional>

#include "club/characters/character.h"
#include "club/scene/scene.h"

namespace velmora::club {
namespace {

using stage::Point;
using stage::Rect;

constexpr int bobbingFrames = 20;
constexpr int stillFrame = 21;
/// At the edge the clip's position keeps within this, far enough in for the arrow drawn from it to show
/// whole.
constexpr Rect edgeReach{50, pointerKeep.y + 36, 700, 430 - pointerKeep.y - 36};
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
/// A tip slid along the side that it points at keeps this far from that side's corners.
constexpr double cornerKept = 10;
/// Beside its target, the clip stands this far back from the tip, about the middle of the arrow.
constexpr double besideTip = 36;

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

/// How far `box` has to go to stand within `keep`, on each axis.
Point into(const Rect& keep, const Rect& box) {
    const auto along = [](double low, double high, double from, double to) {
        return from < low ? low - from : (to > high ? high - to : 0.0);
    };
    return {along(keep.x, keep.right(), box.x, box.right()),
            along(keep.y, keep.bottom(), box.y, box.bottom())};
}

bool isActionPoint(const GameRoot& root, shell::SceneId id) {
    return std::ranges::count(root.actionsWhat, id) > 0;
}

/// What the target is on the stage, and the point at which the tip touches it from the side `tail`.
struct Aimed {
    Rect shape;
    Point tip;
};

Aimed aimAt(const GameRoot& root, shell::SceneId id, Point anchor, Point tail) {
    const Scene& cnt = scene(root);
    if (isActionPoint(root, id)) {
        const Rect bubble = Rect::around(anchor, 2 * bubbleRadius, 2 * bubbleRadius);
        return {bubble, anchor + tail * (bubbleRadius - tipInside)};
    }
    if (id.family == shell::SceneId::Character) {
        const Character& who = cnt.character(std::clamp(id.number, 1, shell::characterSlots));
        const double lift = who.anims() != nullptr ? who.anims()->y : 0;
        const Rect shape = figure.moved(anchor + Point{0, lift});
        return {shape, edgeOf(shape, tail) - tail * tipInside};
    }
    if (const stage::Node* prop = cnt.find(id); prop != nullptr && !prop->bounds().empty()) {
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

/// All that the arrow covers over the whole of its bob, from the tip towards `tail`.
Rect bobbing(const Rect& picture, Point tip, Point tail) {
    const double turn = turnPointing(tail * -1);
    return stage::Matrix::placing(tip, turn)(picture).united(
        stage::Matrix::placing(tip + tail * bobHeight, turn)(picture));
}

/// The sides to try, from the one that the offsets say: then the two across it, the one towards the middle of
/// the screen first, and last the side opposite.
std::array<Point, 4> sidesFrom(Point said, Point anchor) {
    const Point across{-said.y, said.x};
    const Point towardsMiddle = stage::stageRect.centre() - anchor;
    const Point inwards = across.x * towardsMiddle.x + across.y * towardsMiddle.y >= 0 ? across : across * -1;
    return {said, inwards, inwards * -1, said * -1};
}

/// The arrow standing beside `target`, its tip at `tip`, drawn from the side `tail` over `reach`.
PointerLayout besideAt(const Rect& target, Point tip, Point tail, const Rect& reach) {
    PointerLayout layout;
    layout.shown = true;
    layout.tip = tip;
    layout.tail = tail;
    layout.standing = tip + tail * besideTip;
    layout.target = target;
    layout.reach = reach;
    return layout;
}

/// The arrow beside its target on the side `tail`, if it shows whole there. A tip on a straight side may
/// slide along it to keep the arrow on the screen.
std::optional<PointerLayout> beside(const GameRoot& root, Point anchor, Point tail, const Rect& picture) {
    const Aimed aimed = aimAt(root, root.arrow, anchor, tail);
    Point tip = aimed.tip;
    Rect reach = bobbing(picture, tip, tail);
    if (const Point short_ = into(pointerKeep, reach); short_ != Point{}) {
        const Rect& side = aimed.shape;
        if (std::abs(tail.y) < 1e-6) {
            tip.y = std::clamp(tip.y + short_.y, side.y + cornerKept, side.bottom() - cornerKept);
        } else if (std::abs(tail.x) < 1e-6) {
            tip.x = std::clamp(tip.x + short_.x, side.x + cornerKept, side.right() - cornerKept);
        }
        reach = bobbing(picture, tip, tail);
        if (into(pointerKeep, reach) != Point{}) return std::nullopt;
    }
    return besideAt(aimed.shape, tip, tail, reach);
}

}  // namespace

PointerLayout layOutPointer(const GameRoot& root) {
    if (!root.arrow) return {};
    const Scene& cnt = scene(root);
    const Point anchor = cnt.onScreen(cnt.positionOf(root.arrow));
    const Point offset{root.arrowAdjustX, root.arrowAdjustY};
    const Rect picture = root.art.picture("overlay/pointer").bounds;
    const auto sides = sidesFrom(unit(offset), anchor);
    const Point target = anchor + offset;
    // What the offsets take off the screen is pointed at from the edge.
    if (stage::stageRect.contains(target)) {
        for (const Point tail : sides) {
            if (auto layout = beside(root, anchor, tail, picture)) return *layout;
        }
    }

    PointerLayout layout;
    layout.shown = true;
    layout.standing = {std::clamp(target.x, edgeReach.x, edgeReach.right()),
                       std::clamp(target.y, edgeReach.y, edgeReach.bottom())};
    if (layout.standing == target) {
        // In view, but too big to point at whole from any side: from the side the offsets say, the arrow
        // moved onto the screen.
        const Point tail = sides.front();
        const Aimed aimed = aimAt(root, root.arrow, anchor, tail);
        const Point tip = aimed.tip + into(pointerKeep, bobbing(picture, aimed.tip, tail));
        return besideAt(aimed.shape, tip, tail, bobbing(picture, tip, tail));
    }
    layout.atEdge = true;
    layout.turn = degrees(std::atan2(target.y - layout.standing.y, target.x - layout.standing.x));
    const Point way{std::cos(layout.turn * std::numbers::pi / 180),
                    std::sin(layout.turn * std::numbers::pi / 180)};
    layout.tip = layout.standing + way * edgeTip;
    layout.tail = way * -1;
    layout.reach = stage::Matrix::placing(layout.tip, turnPointing(way))(picture);
    // Turned to a corner it reaches further out: it is drawn back whole onto the screen.
    if (const Point onto = into(pointerKeep, layout.reach); onto != Point{}) {
        layout.standing = layout.standing + onto;
        layout.tip = layout.tip + onto;
        layout.reach = layout.reach.moved(onto);
    }
    return layout;
}

stage::Rect shapeOnStage(const GameRoot& root, shell::SceneId id) {
    const Scene& cnt = scene(root);
    return aimAt(root, id, cnt.onScreen(cnt.positionOf(id)), {0, -1}).shape;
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
