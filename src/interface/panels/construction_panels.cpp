/*
 * Runs the mode in which upgradable club objects carry markers and a tap on one leads to its
 * upgrade panel. The table of rows ties objects to names and offsets, and a row's place in it is
 * also its marker's number. Every frame the panel moves the markers with the scene, finds the one
 * under the pointer, has each show its object's level and countdown, and then lays out the name
 * plates so that they do not collide. That order matters: the layout reads positions and
 * countdowns that the marker loop has just written, and the tap uses the marker found in the same
 * frame.
 */
#include "interface/panels/construction_panels.h"

#include <algorithm>
#include <optional>

#include "club/overlay/feedback.h"
#include "club/panel_slot.h"
#include "club/scene/scene.h"
#include "interface/panels/staff_parts.h"
#include "stage/stage.h"

namespace velmora::interface {
namespace {

using shell::Item;
using shell::Panel;
using stage::Point;
using stage::Rect;
using texts::Text;
using widgets::Tone;
namespace slide = widgets::slide;
namespace style = widgets::style;

// Added to the ring's rotation on each call of show, so the speed follows the frame rate.
constexpr double ringTurn = 2;
/// From the top middle of the plates.
constexpr Rect namePlate{-75, 0, 150, 30};
// Starts 4 below the foot of the name plate (34 against 30) and is centred on the same line, x
// from -66 to 66.
constexpr Rect countdownPlate{-66, 34, 132, 30};
/// Where the plates stand when nothing is in the way: under the ring, over the foot of its band.
constexpr Point usualPlates{0, 35};
/// The ring's band reaches 51 px from its middle, and its ticks 61.
constexpr double ringReach = 61;
constexpr Point badgeSpot{38, -34};
/// How near the plates come to the middle of their own ring, so that they never hide the object, and how far
/// they may stand from it and still be seen to belong to it; and the steps in which a place is looked for.
constexpr double platesNearest = 35;
// Both limits are measured from the ring's middle to the plates' nearest point, not to their
// origin. At the usual place the name plate spans x -75 to 75 and y 35 to 65, so it is exactly 35
// away and just passes the nearest limit.
constexpr double platesFarthest = 75;
constexpr double spotStep = 5;
constexpr Rect titleBox{236, 8, 328, 50};
/// Clear of the title ribbon, whose folded ends show on both sides.
constexpr Rect cashField{84, 16, 148, 36};
/// The bar across the top, under which the markers pass out of sight.
constexpr double barBottom = 62;

// The marker of a table sits 25 above the table's own position.
constexpr ConstructionRow tableRow(int table) {
    return {shell::tableItem(table), Text::Table, {0, -25}};
}

/// The places round a ring for plates of this size, the nearest to the usual one first.
std::vector<Point> spotsFor(const Rect& plates, const Rect& ownStar) {
    // No corner of plates that stand farther off than this comes within reach.
    const int steps = static_cast<int>((platesFarthest + plates.width + plates.height) / spotStep);
    // For the name plate alone, steps is (75 + 150 + 30) / 5 = 51, which makes a grid of 103 by
    // 103 candidates. That is too much work for each frame, so the panel builds these lists once
    // and keeps them.
    std::vector<Point> spots;
    for (int across = -steps; across <= steps; ++across) {
        for (int down = -steps; down <= steps; ++down) {
            const Point spot{across * spotStep, down * spotStep};
            const Rect taken = plates.moved(spot);
            // Spots are relative to the ring's middle, so the empty point stands for that middle.
            const double apart = taken.distanceTo({});
            if (apart >= platesNearest && apart <= platesFarthest && !taken.overlaps(ownStar))
                spots.push_back(spot);
        }
    }
    const auto fromUsual = [](Point spot) {
        return std::hypot(spot.x - usualPlates.x, spot.y - usualPlates.y);
    };
    // Being stable, the sort keeps the scan order among spots equally far from the usual one: the
    // one further left wins, then the higher. (-5, 35) and (5, 35) are both 5 away, and the left
    // one is tried first.
    std::ranges::stable_sort(spots, {}, fromUsual);
    return spots;
}

}  // namespace

// Row n belongs to the marker ob_n; rows are counted from 1, so the index is n - 1. Changing the
// order changes the marker names, which marker wins a tap, and which one gets first choice of room
// for its plates.
const std::array<ConstructionRow, shell::itemCount> constructionRows{{
    tableRow(1),
    tableRow(2),
    tableRow(3),
    tableRow(4),
    tableRow(5),
    tableRow(6),
    tableRow(7),
    tableRow(8),
    {Item::Dancefloor, Text::Stage, {-40, -40}},
    {Item::Bar1, Text::Bar, {}},
    {Item::Bar2, Text::Bar, {}},
    {Item::Cabins, Text::Cabins, {-20, -80}},
    {Item::Lockers, Text::Lockers, {30, 70}},
    {Item::Safe, Text::SafeItem, {20, 100}},
    {Item::DressingTable, Text::DressingTable, {130, 90}},
    {Item::Urinals, Text::Urinals, {}},
    {Item::Facade, Text::Exterior, {}},
    {Item::Parking, Text::Parking, {}},
}};

// An item without a row yields the first row, so the reference is valid whatever is asked for.
const ConstructionRow& constructionRowOf(Item item) {
    const auto* found = std::ranges::find(constructionRows, item, &ConstructionRow::item);
    return found != constructionRows.end() ? *found : constructionRows.front();
}

bool keepsConstructionMode(Panel panel) {
    return panel == Panel::Construction || panel == Panel::ObjectUpgrade || panel == Panel::ExteriorUpgrade ||
           panel == Panel::UpgradeTimer || panel == Panel::GetCash;
}

// This only clears the flag and never sets it: moving to a panel that keeps the mode does not
// start it.
void endConstructionModeFor(GameRoot& root, Panel panel) {
    if (!keepsConstructionMode(panel)) root.constructionOn = false;
}

ConstructionMarker::ConstructionMarker(GameRoot& root, MarkerLayers layers)
    : Widget(root),
      ringPlace_(layers.rings != nullptr ? layers.rings->addGroup("") : addGroup("")),
      badgePlace_(layers.badges != nullptr ? layers.badges->addGroup("") : addGroup("")),
      ring_(ringPlace_.add<stage::PictureClip>(
          "boxx",
          std::vector{&root.art.picture("construction/ring"), &root.art.picture("construction/ring_lit")})),
      level_(badgePlace_.add<LevelBadge>("lvlBoxx", root, badgeSpot, 0.9)),
      plates_(addGroup("plates", usualPlates)),
      name_([this]() -> stage::TextField& {
          // The plate goes in before the text so that the text is drawn over it. This runs while
          // members are being initialised, so plates_ must stay declared before name_ in the
          // class.
          plates_.addPlate(widgets::Plate::Well, namePlate);
          return plates_.addText("txx_1", namePlate.inset(6, 2), style::label.sized(15));
      }()),
      countdown_(plates_.addAmount("timerBoxx", countdownPlate, "icons/clock", style::label.sized(15))) {}

void ConstructionMarker::show(Item item, Text name, int level, bool highlighted) {
    // Places that lie in the panel's shared layers do not inherit anything from the marker, so its
    // position, mask and visibility are copied to them. The caller must therefore move and mask
    // the marker before calling show, or ring and badge lag a frame behind the plates.
    for (widgets::Widget* place : {&ringPlace_, &badgePlace_}) {
        // A place that is the marker's own child moves with it already; copying the position would
        // count it twice.
        if (place->parent() == this) continue;
        place->moveTo(position());
        place->mask = mask;
        place->visible = visible;
    }
    // Frames count from 1, in the order of the pictures given to the constructor: plain, then lit.
    ring_.gotoAndStop(highlighted ? Highlighted : Normal);
    ring_.rotation += ringTurn;
    name_.setText(upper(name));
    level_.show(level);
    const double countdown = userVars()[key::upTimer(item)];
    // Only the text and the flag change here; whether the countdown is seen is decided in place.
    counting_ = countdown > 0;
    if (counting_) countdown_.setText(shell::timerSeqGo(countdown));
}

void ConstructionMarker::place(const PlatesSpot& spot) {
    plates_.visible = spot.shown;
    plates_.moveTo(spot.at);
    // The parent is the whole countdown group, so plate and clock vanish with the number. The flag
    // comes from the last show, so a spot with room for a countdown still shows none when no
    // upgrade is running.
    countdown_.parent()->visible = counting_ && spot.countdown;
}

// Lasts until the next call of place, which sets the visibility anew.
void ConstructionMarker::hideCountdown() {
    countdown_.parent()->visible = false;
}

// The countdown's bounds are brought through its matrix into the coordinates of the plates, and
// the badge's into those of its place, whose origin is the ring's middle.
MarkerShape ConstructionMarker::shape() const {
    const stage::Node& countdown = *countdown_.parent();
    return {namePlate, namePlate.united(countdown.matrix()(countdown.bounds())),
            level_.matrix()(level_.bounds()), ringReach};
}

stage::Field ConstructionMarker::field(std::string_view name) {
    if (name == "boxx") return stage::Field::of(ring_);
    if (name == "lvlBoxx") return stage::Field::of(level_);
    if (name == "txx_1") return stage::Field::of(name_);
    if (name == "timerBoxx") return stage::Field::of(*countdown_.parent());
    return Widget::field(name);
}

ConstructionPanel::ConstructionPanel(GameRoot& root) : Page(root, "panell_51", slide::fromLeft) {
    // Added before the markers, so that both layers are drawn beneath the plates of every marker.
    const MarkerLayers layers{&addGroup("rings"), &addGroup("badges")};
    for (int row : oneTo(shell::itemCount))
        markers_.push_back(&add<ConstructionMarker>("ob_" + std::to_string(row), root, layers));
    // The markers are built alike, so the first one's measurements serve for all of them.
    shape_ = markers_.front()->shape();
    nameSpots_ = spotsFor(shape_.name, shape_.star);
    countdownSpots_ = spotsFor(shape_.withCountdown, shape_.star);
    // The bar comes after the markers in order to be drawn over them.
    addPlate(widgets::Plate::Card, {-20, -20, 840, 82}).alpha = 0.92;
    addPlate(widgets::Plate::Ribbon, titleBox);
    addBoxedText("txx_1", titleBox.inset(40, 8).moved({0, -3}), style::title, upper(Text::UpgradeClub));
    cash_ = &addAmount("cashBoxx_1", cashField, "icons/cash");
    addRoundButton("mc_0", {44, 32}, Tone::Red, widgets::Icon::Back);
}

void ConstructionPanel::setUp() {
    root().pausedd = false;
    cash_->setNumber(userVars()[key::cash], "$ ");
    // A camera target that is already set is kept; the dancefloor is only the fallback.
    if (!root().camWhat) root().camWhat = {shell::SceneId::Dancefloor};
}

void ConstructionPanel::update() {
    // Going back ends the frame here, so a press on the button cannot also pick a marker.
    if (backButton()->takePress()) {
        root().camWhat = shell::SceneId::character(1);
        root().constructionOn = false;
        club::closePanel(root());
        return;
    }

    const club::Scene& cnt = club::scene(root());
    const stage::Input& input = root().display.input();
    const Point pointer = input.pointer();
    // A finger on the dialogue box or a button lights no marker beneath it.
    const bool overInterface = input.down() && input.pressTaken();
    obOn_ = 0;
    for (int row : oneTo(shell::itemCount)) {
        const ConstructionRow& object = constructionRows[row - 1];
        ConstructionMarker& marker = *markers_[row - 1];
        // Scene position, object position within the scene and row offset add up: a scene at
        // (-300, -100) with a table at (500, 200) and offset (0, -25) puts the marker at (200,
        // 75).
        marker.moveTo(cnt.position() + cnt.positionOf(club::Scene::idOf(object.item)) + object.offset);
        const Point onStage = marker.toStage();
        // The mask is in the marker's own coordinates, so the view below the bar is shifted back
        // by the marker's place on the stage. For a marker at y 100 it begins at 62 - 100 = -38.
        marker.mask =
            Rect{-onStage.x, barBottom - onStage.y, stage::stageWidth, stage::stageHeight - barBottom};
        const Point away = pointer - onStage;
        const bool reached =
            !overInterface && pointer.y > barBottom && std::hypot(away.x, away.y) < ConstructionMarker::reach;
        // The first row within reach keeps the highlight, even if a later marker is nearer to the
        // pointer.
        if (obOn_ == 0 && reached) obOn_ = row;
        marker.show(object.item, object.name, userVars().level(object.item), obOn_ == row);
    }
    placePlates();

    // A tap picks; a press that began before the panel, that dragged the view or that a button or the
    // dialogue box took, does not.
    if (root().pressed) {
        // A press counts only after the pointer has been seen up once. One held since before the
        // panel opened leaves the tracker Unarmed; its release arms it, the next press makes it
        // Pressed, and the release after that picks.
        if (fromPressed_ == Tracker::Armed) fromPressed_ = Tracker::Pressed;
        if (root().fromDrag || input.pressTaken()) fromPressed_ = Tracker::Unarmed;
    } else {
        // Must come before the tracker is armed again, since that wipes out the Pressed state.
        if (fromPressed_ == Tracker::Pressed && obOn_ != 0 && !root().fromDrag) pick(obOn_);
        fromPressed_ = Tracker::Armed;
    }
}

void ConstructionPanel::placePlates() {
    std::vector<PlatesWanted> wanted;
    wanted.reserve(markers_.size());
    for (const ConstructionMarker* marker : markers_)
        wanted.push_back({marker->position(), marker->counting()});
    // While neither a ring nor a countdown has changed, the earlier placing still holds and the
    // search is skipped.
    if (wanted == platesWanted_) return;
    // Stored before the search, because freeAt and spotFor read the ring positions from here.
    platesWanted_ = std::move(wanted);

    // In the panel's own coordinates, as it stands once it has slid in.
    constexpr Rect view{0, barBottom, stage::stageWidth, stage::stageHeight - barBottom};
    std::vector<Rect> taken;
    const auto freeAt = [&](std::size_t row, const Rect& plates) {
        if (!view.contains(plates)) return false;
        // Nearer to their own ring than to any other, so that they are read as its own.
        const double own = plates.distanceTo(platesWanted_[row].ring);
        // Equal distance to another ring is refused too, as the plates could then be read as
        // belonging to either.
        for (std::size_t other = 0; other < platesWanted_.size(); ++other) {
            const Point ring = platesWanted_[other].ring;
            if (other == row) continue;
            const double apart = plates.distanceTo(ring);
            if (apart < shape_.ring || apart <= own || plates.overlaps(shape_.star.moved(ring))) return false;
        }
        return std::ranges::none_of(taken, [&](const Rect& placed) { return plates.overlaps(placed); });
    };
    const auto spotFor = [&](std::size_t row, const Rect& plates, const std::vector<Point>& spots) {
        const Point ring = platesWanted_[row].ring;
        // The list is sorted, so the first free spot is also the nearest to the usual one. With a
        // ring at x 62 the usual name plate would begin at 62 - 75 = -13, outside the view; the
        // spot 15 to the right begins at 2 and is taken if the neighbours leave it free.
        const auto free =
            std::ranges::find_if(spots, [&](Point spot) { return freeAt(row, plates.moved(ring + spot)); });
        return free != spots.end() ? std::optional{*free} : std::nullopt;
    };

    // Earlier rows choose first, and later ones must keep clear of what they took. A marker that
    // gets no spot reserves no room.
    for (std::size_t row = 0; row < markers_.size(); ++row) {
        const PlatesWanted& marker = platesWanted_[row];
        PlatesSpot spot;
        if (view.contains(marker.ring)) {
            std::optional<Point> free;
            if (marker.countdown) free = spotFor(row, shape_.withCountdown, countdownSpots_);
            spot.countdown = free.has_value();
            if (!free) free = spotFor(row, shape_.name, nameSpots_);
            spot.shown = free.has_value();
            spot.at = free.value_or(usualPlates);
            if (spot.shown)
                taken.push_back(
                    (spot.countdown ? shape_.withCountdown : shape_.name).moved(marker.ring + spot.at));
        }
        markers_[row]->place(spot);
    }
}

// Takes a row counted from 1. An object at the top level gets a spoken line and the mode goes on;
// otherwise the object, its scene id and its name are left in root before the upgrade panel opens.
void ConstructionPanel::pick(int row) {
    const ConstructionRow& object = constructionRows[row - 1];
    if (userVars().level(object.item) >= shell::topItemLevel) {
        club::dialGo(root(), texts::Line::FullyUpgraded);
        return;
    }
    root().constructionWhat = object.item;
    root().constructionOb = club::Scene::idOf(object.item);
    root().constructionTxx = static_cast<int>(object.name);
    if (shell::isExterior(object.item)) {
        root().fromUpgradeMap = object.item == Item::Facade ? 1 : 2;
        open(Panel::ExteriorUpgrade);
    } else {
        open(Panel::ObjectUpgrade);
    }
}

}  // namespace velmora::interface
