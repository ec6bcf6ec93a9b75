#include "club/overlay/selection_box.h"

#include "club/characters/character.h"
#include "club/overlay/feedback.h"
#include "club/overlay/interface_layer.h"
#include "club/overlay/scene_overlay.h"
#include "club/panel_slot.h"
#include "club/scene/scene.h"
#include "shell/sound.h"
#include "stage/draw_list.h"
#include "stage/stage.h"
#include "texts/upper_case.h"

namespace velmora::club {
namespace {

using shell::Panel;
using shell::Sfx;
using stage::Point;
using stage::Rect;
using widgets::Icon;
using widgets::Tone;
namespace style = widgets::style;

/// Around a character's feet.
constexpr Rect figureBox{-55, -135, 110, 170};
constexpr int firstSearchFrame = 2;
constexpr int lastSearchFrame = 7;
constexpr int clockFrames = 12;

/// Two for each kind of employee; icon, label and bubble all count up with them.
enum class Order { Dance = 1, Flirt, Serve, Trick, Patrol, Intervene, BringLiquor, Clean };

Order orderOf(const Character& employee, int button) {
    return static_cast<Order>(2 * (static_cast<int>(staffTypeOf(employee.typee)) - 1) + button);
}

bool canTake(const Character& employee, Order order) {
    if (employee.energy <= 0 || employee.does(Action::PrivateDance) || employee.does(Action::Dress))
        return false;
    switch (order) {
        case Order::Dance: return !employee.does(Action::PoleDance);
        case Order::Flirt: return !employee.does(Action::Flirt);
        case Order::Serve: return !employee.does(Action::ServeAtBar);
        case Order::Trick: return employee.does(Action::ServeAtBar) && !employee.stadeBarTrick;
        case Order::Patrol: return false;
        default: return true;
    }
}

void writeOrder(const GameRoot& root, Character& employee, Order order) {
    switch (order) {
        case Order::Dance: employee.actionNext = Action::PoleDance; break;
        case Order::Flirt: employee.actionNext = Action::Flirt; break;
        case Order::Serve: employee.actionNext = Action::ServeAtBar; break;
        case Order::Trick: employee.stadeBarTrick = true; break;
        case Order::Patrol: break;
        case Order::Intervene:
            employee.actionNext =
                root.clientArrassing > root.clientFighting ? Action::StopHarasser : Action::StopFight;
            break;
        case Order::BringLiquor: employee.actionNext = Action::FetchLiquor; break;
        case Order::Clean: employee.actionNext = Action::PickCleaningJob; break;
    }
}

void giveOrder(GameRoot& root, Character& employee, Order order) {
    constexpr int bubblesBeforeOrders = 10;
    softFlash(root);
    writeOrder(root, employee, order);
    const bool woman = shell::isWoman(employee.row().type);
    const Sfx man = employee.typee == Kind::Bouncer ? Sfx::BouncerAnswers : Sfx::BusboyAnswers;
    shell::sfxGo(root, woman ? Sfx::WomanAnswers : man);
    shell::sfxGo(root, woman ? Sfx::WomanOrdered : Sfx::ManOrdered);
    interr(root).gameplay.actionLabel(texts::Text::OrderDance + (static_cast<int>(order) - 1));
    bubbleGo(root, employee.slot(), bubblesBeforeOrders + static_cast<int>(order));
    root.persoOn = 0;
}

/// Drawn only round the feet of the one whom the box is shown for, and as high as the figure stands. It finds
/// the box through the root as it draws, so that it holds nothing of the interface layer's.
class FootRing : public stage::Node {
public:
    FootRing(const GameRoot& root, const Character& owner, const stage::Picture& picture)
        : root_(root), owner_(owner), picture_(picture), lift_(*owner.child("shadow")) {}

protected:
    void draw(stage::DrawList& list) const override {
        if (root_.interr == nullptr) return;
        const SelectionBox& box = *interr(root_).gameplay.persoOn;
        if (box.ringed() == &owner_ && box.shown())
            list.picture(picture_, stage::Matrix::placing({0, lift_.y}));
    }

private:
    const GameRoot& root_;
    const Character& owner_;
    const stage::Picture& picture_;
    /// The shadow rises and sinks with the figure.
    const stage::Node& lift_;
};

int staffUnder(const GameRoot& root, Point pointer) {
    if (!stage::stageRect.inset(10).contains(pointer)) return 0;
    for (int slot : allSlots) {
        const Character& character = scene(root).character(slot);
        const bool selectable = character.present() && character.typee <= Kind::Busboy;
        if (selectable && figureBox.contains(character.fromStage(pointer))) return slot;
    }
    return 0;
}

}  // namespace

SelectionBox::SelectionBox(GameRoot& root) : Widget(root) {
    const stage::Picture& ring = root.art.picture("overlay/ring");
    for (int slot : allSlots) {
        Character& character = scene(root).character(slot);
        const stage::Node& shadow = *character.child("shadow");
        character.setIndex(character.add<FootRing>("ring", root, character, ring),
                           character.indexOf(shadow) + 1);
    }
    addPlate(widgets::Plate::ActiveCard, {-84, -206, 168, 66});
    name_ = &addText("txx_1", {-62, -202, 124, 24}, style::label.sized(17));
    role_ = &addText("txx_2", {-62, -180, 124, 18}, style::note.sized(13).colored(widgets::color::gold));
    energy_ = &add<widgets::Gauge>("bar_1", root, Rect{-52, -160, 116, 11}, widgets::color::green);
    decoration_ = &addGroup("boxx_2");
    decoration_->addPicture("icons/energy", Point{-64, -155}, 0.42);

    lvlBoxx_ = &add<Widget>("lvlBoxx", root, shell::topStaffLevel + 1);
    lvlBoxx_->addPicture("icons/star", Point{-84, -196}, 0.95);
    level_ = &lvlBoxx_->addText("", Rect::around({-84, -193}, 28, 22), style::label.sized(15));
    clockBoxx_ = &add<Widget>("clockBoxx", root, clockFrames);
    clockBoxx_->moveTo({84, -196});
    clockBoxx_->addPicture("icons/clock", Point{}, 0.7);
    training_ = &addAmount("timerBoxx", {-56, 16, 112, 26}, "icons/upgrade", style::label.sized(15));
    timerBoxx_ = static_cast<Widget*>(training_->parent());

    constexpr Numbered<Point, 4> places{{Point{-88, -102}, {-88, -38}, {88, -102}, {88, -38}}};
    for (int number : oneTo(buttons_.size())) {
        buttons_[number] = &addRoundButton("mc_" + std::to_string(number), places[number],
                                           number <= 2 ? Tone::Pink : Tone::Violet, Icon::Card, 60);
    }
    button(4).setIcon(Icon::Outfit);
    visible = false;
}

void SelectionBox::run() {
    followPointer();
    GameRoot& game = root();
    Character& selected = scene(game).character(game.persoOn);
    if (game.persoOn != 0 && !selected.present()) {
        if (game.camWhat == selected.id()) game.camWhat = {};
        game.persoOn = 0;
    }
    visible = game.persoOn != 0;
    ringed_ = visible ? &selected : nullptr;
    if (!visible) {
        // A press left standing would hold up every later selection.
        for (widgets::Button* each : buttons_) each->act = false;
        return;
    }
    moveTo(scene(game).onScreen({selected.x, selected.y + selected.high}));
    describeCharacter(selected);
    if (selected.employee()) {
        serveEmployee(selected);
    } else {
        serveBoss();
    }
}

void SelectionBox::followPointer() {
    GameRoot& game = root();
    // A press that a button, the dialogue box or a lesson took is theirs alone: it neither picks whoever
    // stands behind them nor counts as a tap on the floor.
    const bool taken = game.display.input().pressTaken();
    if (game.pressed) {
        if (taken) return;
        game.persoFromClicked = true;
        if (game.pressedTimer < firstSearchFrame || game.pressedTimer > lastSearchFrame) return;
        game.persoClicked = staffUnder(game, game.display.input().pointer());
        if (game.persoClicked != 0) game.pressedTimer = lastSearchFrame + 1;
        return;
    }
    if (game.persoFromClicked && !taken && std::ranges::none_of(buttons_, &widgets::Button::act)) {
        game.persoFromClicked = false;
        game.persoOn = game.fromDrag ? 0 : game.persoClicked;
        game.camWhat = game.persoOn != 0 ? SceneId::character(game.persoOn) : SceneId{};
    }
    game.persoClicked = 0;
}

void SelectionBox::describeCharacter(const Character& character) {
    if (const std::pair who{character.slot(), character.persoName}; std::exchange(described_, who) != who) {
        name_->setText(texts::upperCase(character.persoName));
        role_->setText(upper(texts::Text::Boss + (static_cast<int>(character.typee) - 1)));
    }
    const bool employee = character.employee();
    const double training = character.onRoster() ? userVars()[key::staffUpTimer(character.row())] : 0;
    energy_->visible = decoration_->visible = lvlBoxx_->visible = clockBoxx_->visible = employee;
    timerBoxx_->visible = training > 0;
    if (!employee) return;

    energy_->setShare(character.energy / character.energy_st);
    lvlBoxx_->gotoAndStop(character.lvl + 1);
    level_->setNumber(character.lvl);
    if (training > 0) training_->setText(shell::timerSeqGo(training));
    if (character.energy > 0) {
        clockBoxx_->gotoAndStop(1);
    } else if (clockBoxx_->frame() == 1) {
        clockBoxx_->gotoAndPlay(2);
    }
    const int ringing = clockBoxx_->frame() - 1;
    clockBoxx_->rotation = ringing == 0 ? 0 : (ringing % 2 == 0 ? 14 : -14);
}

void SelectionBox::serveBoss() {
    for (int number : oneTo(buttons_.size())) button(number).visible = number == 1;
    button(1).setIcon(Icon::Card);
    button(1).setEnabled(true);
    if (!button(1).takePress()) return;
    openPanel(root(), Panel::BossCard);
    cancelTuto(root());
}

void SelectionBox::serveEmployee(Character& employee) {
    GameRoot& game = root();
    const bool taught = userVars().isOn(key::tuto(3));
    for (int number : oneTo(buttons_.size()))
        button(number).visible = number < 4 || employee.typee == Kind::Stripper;
    for (int number : {1, 2}) {
        const Order order = orderOf(employee, number);
        button(number).setIcon(
            static_cast<Icon>(static_cast<int>(Icon::Dance) + static_cast<int>(order) - 1));
        button(number).setEnabled((taught || number == 1) && canTake(employee, order));
        if (button(number).takePress()) return giveOrder(game, employee, order);
    }
    for (int number : {3, 4}) {
        button(number).setEnabled(taught && employee.onRoster());
        if (!button(number).takePress() || !employee.onRoster()) continue;
        game.staff = employee.staff;
        game.staffTypee = employee.row().type;
        if (number == 3) {
            game.fromShortCutStaff = true;
            openPanel(game, Panel::EmployeeCard);
        } else {
            game.staffWhoOnCnt = std::exchange(game.persoOn, 0);
            game.pausedd = true;
            openPanel(game, Panel::OutfitShop);
        }
    }
}

}  // namespace velmora::club
