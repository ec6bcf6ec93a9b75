#include "interface/tutorial/tutorial_step.h"

#include <span>
#include <utility>

#include "club/overlay/announcements.h"
#include "club/overlay/interface_layer.h"
#include "club/overlay/scene_overlay.h"
#include "club/overlay/selection_box.h"
#include "club/panel_slot.h"
#include "club/scene/scene.h"

namespace velmora::interface {
namespace {

using stage::Point;
using stage::Rect;

/// Where each kind of message may stand, from the most welcome place down.
constexpr std::array bannerPlaces{Point{400, 76}, Point{400, 410}, Point{400, 240}, Point{400, 122},
                                  Point{400, 325}};
/// Within the frame of the panel that it stands over, clear of the frame's gilt corners.
constexpr std::array asidePlaces{Point{236, 382}, Point{564, 382}, Point{236, 124}, Point{564, 124}};
constexpr std::array noticePlaces{stage::stageRect.centre()};

std::span<const Point> placesOf(TutorialMessage::Layout layout) {
    switch (layout) {
        case TutorialMessage::Layout::Banner: return bannerPlaces;
        case TutorialMessage::Layout::Aside: return asidePlaces;
        case TutorialMessage::Layout::Notice: return noticePlaces;
    }
    return bannerPlaces;
}

std::unique_ptr<widgets::Widget> makeCue(GameRoot& root, Cue cue) {
    switch (cue) {
        case Cue::Hand: return std::make_unique<DragHand>(root);
        case Cue::Mark: return std::make_unique<CueBadge>(root, "tutorial/mark", "marks/waiting");
        case Cue::Clock: return std::make_unique<CueBadge>(root, "tutorial/clock");
        default: return nullptr;
    }
}

std::string_view cueName(Cue cue) {
    switch (cue) {
        case Cue::Hand: return "hand";
        case Cue::Mark: return "markBoxx";
        case Cue::Clock: return "clockBoxx";
        default: return "";
    }
}

/// The buttons anywhere under `node`: those that take a tap now are asked for, the others only pass.
void collectButtons(const stage::Node& node, Clearance& into) {
    const stage::Clip* clip = node.asClip();
    if (clip == nullptr || !node.visible) return;
    if (const auto* button = dynamic_cast<const widgets::Button*>(&node)) {
        if (button->shown()) (button->enabled() ? into.asked : into.passing).push_back(button->stageBounds());
        return;
    }
    for (const auto& child : clip->children()) collectButtons(*child, into);
}

}  // namespace

TutorialStep::TutorialStep(GameRoot& root, const StepLook& look)
    : Page(root, std::string(look.symbol)),
      look_(look),
      msg_(look.step == 3
               ? add<PoleDanceCaption>("msg", root)
               : add<TutorialMessage>("msg", root,
                                      look.cue == Cue::Officer ? TutorialMessage::Layout::Notice
                                                               : TutorialMessage::Layout::Banner)) {
    if (look.secondMessage) msg2_ = &add<TutorialMessage>("msg2", root, TutorialMessage::Layout::Aside);
    placed_[0].message = &msg_;
    placed_[1].message = msg2_;
    if (auto cue = makeCue(root, look.cue)) {
        cue_ = cue.get();
        cue_->visible = false;
        adopt(std::string(cueName(look.cue)), std::move(cue));
    }
}

stage::Field TutorialStep::field(std::string_view name) {
    if (name == "allVars" && allVars) {
        return stage::Field::record([this](std::string_view wanted) {
            StepVars& vars = *allVars;
            return stage::Lookup(wanted)("stade", vars.stade)("timer", vars.timer)("who", vars.who)(
                       "dude", vars.dude)("tablee", vars.tablee)("namee", vars.namee)("i", vars.index)
                .found();
        });
    }
    return Page::field(name);
}

void TutorialStep::setUp() {
    allVars.emplace();
    allVars->timer = look_.firstTimer;
    start(*allVars);
}

void TutorialStep::update() {
    if (!allVars) return;
    StepVars& vars = *allVars;
    if (const int who = abortsFor(vars); who != 0 && slot(who).energy <= 0) {
        // Whom the step is about walks out: the pointer goes with the step, which begins again with someone
        // who has the strength for it.
        hidePointer();
        abort();
        return;
    }
    advance(vars);
    if (allVars && onStage()) placeMessages();
}

bool TutorialStep::slotShows(shell::Panel number) const {
    return club::panel(root()) == number;
}

club::Character& TutorialStep::slot(int number) const {
    return club::scene(root()).character(std::clamp(number, 1, shell::characterSlots));
}

void TutorialStep::pointAt(shell::SceneId target, double adjustX, double adjustY) const {
    root().arrow = target;
    root().arrowAdjustX = adjustX;
    root().arrowAdjustY = adjustY;
}

void TutorialStep::pointAt(shell::SceneId target, double adjustY) const {
    root().arrow = target;
    root().arrowAdjustY = adjustY;
}

void TutorialStep::say(texts::Text text) {
    sayText(upper(text));
}

void TutorialStep::say(texts::Text first, texts::Text second) {
    sayText(upper(first) + "\n" + upper(second));
}

void TutorialStep::sayText(std::string_view text) const {
    msg_.show(text);
}

void TutorialStep::end() {
    userVars().setFlag(key::tuto(look_.step), true);
    abort();
}

void TutorialStep::abort() {
    allVars->stade = 0;
    club::showTutorialStep(root(), 0);
}

void TutorialStep::placeMessages() {
    GameRoot& game = root();
    club::InterfaceLayer& layer = club::interr(game);
    Clearance clearance;
    // Where the pointer will show as well, while a dialogue keeps it hidden.
    if (game.arrow && club::hudShown(game)) {
        const club::PointerLayout pointer = club::layOutPointer(game);
        clearance.pointed.push_back(pointer.reach);
        if (!pointer.target.empty()) clearance.pointed.push_back(pointer.target);
    }
    // The selection box's orders, and the rest of the box, since it shows whom the message is about.
    if (const auto& selection = *layer.gameplay.persoOn; selection.shown()) {
        collectButtons(selection, clearance);
        clearance.passing.push_back(selection.stageBounds());
    }
    if (layer.dial.shown()) clearance.asked.push_back(layer.dial.stageBounds());
    collectButtons(layer.panell, clearance);
    // The club's other action bubbles take taps as well, though the lesson does not ask for them.
    Clearance bubbles;
    if (layer.gameplay.shown()) collectButtons(*layer.gameplay.actions, bubbles);
    for (const auto* some : {&bubbles.asked, &bubbles.passing})
        clearance.passing.insert(clearance.passing.end(), some->begin(), some->end());
    if (const Rect achievement = layer.achivs.card(); !achievement.empty())
        clearance.passing.push_back(achievement);

    const Point view = game.cnt->position();
    const bool viewStill = std::hypot(view.x - lastView_.x, view.y - lastView_.y) < 0.5;
    lastView_ = view;
    for (Placed& placed : placed_) {
        if (placed.message != nullptr) place(placed, clearance, viewStill);
    }
    // The cues belong to the club: a full-screen panel opened over it, the game menu say, hides them until
    // it closes.
    if (cue_ != nullptr) cue_->alpha = club::clubInView(game) ? 1 : 0;
    // The mark or the clock stands out of the message's upper right corner.
    if (cue_ != nullptr && (look_.cue == Cue::Mark || look_.cue == Cue::Clock)) {
        cue_->moveTo(msg_.position() +
                     Point{TutorialMessage::bannerWidth / 2 - 10, -TutorialMessage::bannerHeight / 2});
    }
}

void TutorialStep::place(Placed& placed, const Clearance& clearance, bool viewStill) {
    TutorialMessage& message = *placed.message;
    const bool fresh = message.visible && !placed.wasShown;
    placed.wasShown = message.visible;
    if (!message.visible) return;
    // A message about the club waits hidden while a full-screen panel covers the club, and is read again
    // when the club is back; one that came up over a panel stays with it.
    if (fresh) placed.aboutTheClub = club::clubInView(root());
    const bool makesWay = placed.aboutTheClub && !club::clubInView(root());
    message.alpha = makesWay ? 0 : 1;
    if (makesWay) {
        message.takeTaps(false);
        return;
    }
    // All that the message draws, the boss leaning out of it included.
    if (!placed.place) placed.place.emplace(placesOf(message.layout()), message.bounds());
    placed.place->update(clearance, fresh, viewStill);
    const Point at = placed.place->at();
    // A message that has just come up stands at once; one that moves out of the way glides.
    if (fresh) message.moveTo(at);
    stage::ease(message.x, at.x, 0.5);
    stage::ease(message.y, at.y, 0.5);
    message.takeTaps(std::hypot(message.x - at.x, message.y - at.y) < 1);
}

}  // namespace velmora::interface
