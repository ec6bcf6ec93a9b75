#include "interface/panels/construction_panels.h"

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

constexpr double ringTurn = 2;
constexpr Rect namePlate = Rect::around({0, 50}, 150, 30);
constexpr Rect countdownPlate = Rect::around({0, 84}, 132, 30);
constexpr Point badgeSpot{38, -34};
constexpr Rect titleBox{236, 8, 328, 50};
/// Clear of the title ribbon, whose folded ends show on both sides.
constexpr Rect cashField{84, 16, 148, 36};
/// The bar across the top, under which the markers pass out of sight.
constexpr double barBottom = 62;

constexpr ConstructionRow tableRow(int table) {
    return {shell::tableItem(table), Text::Table, {0, -25}};
}

}  // namespace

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

const ConstructionRow& constructionRowOf(Item item) {
    const auto* found = std::ranges::find(constructionRows, item, &ConstructionRow::item);
    return found != constructionRows.end() ? *found : constructionRows.front();
}

bool keepsConstructionMode(Panel panel) {
    return panel == Panel::Construction || panel == Panel::ObjectUpgrade || panel == Panel::ExteriorUpgrade ||
           panel == Panel::UpgradeTimer || panel == Panel::GetCash;
}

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
      name_([this]() -> stage::TextField& {
          addPlate(widgets::Plate::Well, namePlate);
          return addText("txx_1", namePlate.inset(6, 2), style::label.sized(15));
      }()),
      countdown_(addAmount("timerBoxx", countdownPlate, "icons/clock", style::label.sized(15))) {}

void ConstructionMarker::show(Item item, Text name, int level, bool highlighted) {
    for (widgets::Widget* place : {&ringPlace_, &badgePlace_}) {
        if (place->parent() == this) continue;
        place->moveTo(position());
        place->mask = mask;
        place->visible = visible;
    }
    ring_.gotoAndStop(highlighted ? Highlighted : Normal);
    ring_.rotation += ringTurn;
    name_.setText(upper(name));
    level_.show(level);
    const double countdown = userVars()[key::upTimer(item)];
    countdown_.parent()->visible = countdown > 0;
    if (countdown > 0) countdown_.setText(shell::timerSeqGo(countdown));
}

void ConstructionMarker::hideCountdown() {
    countdown_.parent()->visible = false;
}

stage::Field ConstructionMarker::field(std::string_view name) {
    if (name == "boxx") return stage::Field::of(ring_);
    if (name == "lvlBoxx") return stage::Field::of(level_);
    return Widget::field(name);
}

ConstructionPanel::ConstructionPanel(GameRoot& root) : Page(root, "panell_51", slide::fromLeft) {
    const MarkerLayers layers{&addGroup("rings"), &addGroup("badges")};
    for (int row : oneTo(shell::itemCount))
        markers_.push_back(&add<ConstructionMarker>("ob_" + std::to_string(row), root, layers));
    addPlate(widgets::Plate::Card, {-20, -20, 840, 82}).alpha = 0.92;
    addPlate(widgets::Plate::Ribbon, titleBox);
    addBoxedText("txx_1", titleBox.inset(40, 8).moved({0, -3}), style::title, upper(Text::UpgradeClub));
    cash_ = &addAmount("cashBoxx_1", cashField, "icons/cash");
    addRoundButton("mc_0", {44, 32}, Tone::Red, widgets::Icon::Back);
}

void ConstructionPanel::setUp() {
    root().pausedd = false;
    cash_->setNumber(userVars()[key::cash], "$ ");
    if (!root().camWhat) root().camWhat = {shell::SceneId::Dancefloor};
}

void ConstructionPanel::update() {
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
        marker.moveTo(cnt.position() + cnt.positionOf(club::Scene::idOf(object.item)) + object.offset);
        const Point onStage = marker.toStage();
        marker.mask =
            Rect{-onStage.x, barBottom - onStage.y, stage::stageWidth, stage::stageHeight - barBottom};
        const Point away = pointer - onStage;
        const bool reached =
            !overInterface && pointer.y > barBottom && std::hypot(away.x, away.y) < ConstructionMarker::reach;
        if (obOn_ == 0 && reached) obOn_ = row;
        marker.show(object.item, object.name, userVars().level(object.item), obOn_ == row);
    }

    // A tap picks; a press that began before the panel, that dragged the view or that a button or the
    // dialogue box took, does not.
    if (root().pressed) {
        if (fromPressed_ == Tracker::Armed) fromPressed_ = Tracker::Pressed;
        if (root().fromDrag || input.pressTaken()) fromPressed_ = Tracker::Unarmed;
    } else {
        if (fromPressed_ == Tracker::Pressed && obOn_ != 0 && !root().fromDrag) pick(obOn_);
        fromPressed_ = Tracker::Armed;
    }
}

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
