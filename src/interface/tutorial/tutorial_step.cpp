#include "interface/tutorial/tutorial_step.h"

#include <span>
#include <utility>

#include "club/overlay/announcements.h"
#include "club/overlay/interface_layer.h"
#include "club/overlay/scene_overlay.h"
#include "club/overlay/selection_box.h"
#include "club/panel_slot.h"
#include "club/scene/scene.h"
#include "stage/stage.h"

namespace velmora::interface {
namespace {

using stage::Point;
using stage::Rect;

/// What the camera is turned to, and some of the floor around it.
constexpr double aroundShown = 24;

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
    root().addHandler(presentLesson);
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
}

void TutorialStep::presentLesson(GameRoot& root) {
    // It keeps behind the club's loops, which come back after each full-screen panel, by going to the end of
    // the list again for the next frame.
    root.removeHandler(presentLesson);
    if (root.interr == nullptr) return;
    auto* step = club::interr(root).tuto.pageAs<TutorialStep>();
    if (step == nullptr || !step->allVars || !step->onStage()) return;
    root.addHandler(presentLesson);
    step->placeMessages();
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

Clearance TutorialStep::clearance() const {
    GameRoot& game = root();
    club::InterfaceLayer& layer = club::interr(game);
    // What the club carries is taken where it will stand once the view has come to rest.
    const Point comesTo = Point{game.cntSx, game.cntSy} - game.cnt->position();
    const auto carried = [comesTo](Rect shape) { return shape.moved(comesTo); };
    Clearance clearance;
    if (game.arrow && club::hudShown(game)) {
        // Where the pointer will show as well, while a dialogue keeps it hidden.
        const club::PointerLayout pointer = club::layOutPointer(game);
        clearance.pointed.push_back(carried(pointer.reach));
        if (!pointer.target.empty()) clearance.target.push_back(carried(pointer.target));
    } else if (shows_ && game.camWhat == shows_ && club::clubInView(game)) {
        // With no pointer, what the camera has been turned to is what the message is about, in the middle of
        // the view.
        clearance.pointed.push_back(
            carried(club::shapeOnStage(game, shows_)).inset(-aroundShown, -aroundShown));
    }
    // The selection box, with the orders that the lesson asks for, and whom the message is about.
    if (const auto& selection = *layer.gameplay.persoOn; selection.shown()) {
        Clearance box;
        collectButtons(selection, box);
        for (const Rect& order : box.asked) clearance.asked.push_back(carried(order));
        clearance.target.push_back(carried(selection.stageBounds()));
    }
    collectButtons(layer.panell, clearance);
    // The club's other action bubbles take taps as well, though the lesson does not ask for them.
    Clearance bubbles;
    if (layer.gameplay.shown()) collectButtons(*layer.gameplay.actions, bubbles);
    for (const auto* some : {&bubbles.asked, &bubbles.passing}) {
        for (const Rect& bubble : *some) clearance.passing.push_back(carried(bubble));
    }
    if (const Rect achievement = layer.achivs.card(); !achievement.empty())
        clearance.passing.push_back(achievement);
    if (layer.gameplay.activityBoxx->shown()) {
        for (const auto& line : layer.gameplay.activityBoxx->children()) {
            if (line->shown()) clearance.feed.push_back(line->stageBounds());
        }
    }
    return clearance;
}

void TutorialStep::placeMessages() {
    GameRoot& game = root();
    // A line of dialogue has the screen to itself: the lesson waits hidden while one is open, from the frame
    // on which it is said until its box has slid away, so that the two never cover each other and the boss
    // never shows twice.
    const bool lineOpen =
        club::interr(game).dial.shown() || (game.dialOn != texts::Line::None && club::clubInView(game));
    const Clearance clear = clearance();
    const FrameMotion motion{.seconds = 1.0 / std::max(game.display.frameRate, 1)};
    for (Placed& placed : placed_) {
        if (placed.message != nullptr) place(placed, clear, motion, lineOpen);
    }
    present(lineOpen);
    // The cues belong to the club: a full-screen panel opened over it, the game menu say, hides them until
    // it closes, and so does a line of dialogue.
    if (cue_ != nullptr) cue_->alpha = club::clubInView(game) && !lineOpen ? 1 : 0;
    // The mark or the clock stands out of the message's upper right corner.
    if (cue_ != nullptr && (look_.cue == Cue::Mark || look_.cue == Cue::Clock)) {
        cue_->moveTo(msg_.position() +
                     Point{TutorialMessage::bannerWidth / 2 - 10, -TutorialMessage::bannerHeight / 2});
    }
}

void TutorialStep::place(Placed& placed, const Clearance& clearance, FrameMotion motion, bool lineOpen) {
    TutorialMessage& message = *placed.message;
    // All that the message draws, the boss leaning out of it included.
    if (!placed.place) placed.place.emplace(TutorialMessage::places(message.layout()), message.bounds());
    // A message about the club waits hidden while a full-screen panel covers the club, and is read again
    // when the club is back; one that came up over a panel stays with it.
    if (message.visible && !placed.wasShown) placed.aboutTheClub = club::clubInView(root());
    placed.wasShown = message.visible;
    const bool waits = lineOpen || (placed.aboutTheClub && !club::clubInView(root()));
    const bool drawn = message.visible && !waits;
    motion.fresh = drawn && !placed.wasDrawn;
    placed.wasDrawn = drawn;
    message.alpha = drawn ? 1 : 0;
    if (!drawn) {
        message.takeTaps(false);
        placed.place->watch(clearance);
        return;
    }
    placed.place->update(clearance, motion);
    const Point at = placed.place->at();
    // A message that comes up stands at once; one that moves out of the way glides.
    if (motion.fresh) message.moveTo(at);
    stage::ease(message.x, at.x, 0.5);
    stage::ease(message.y, at.y, 0.5);
    message.takeTaps(std::hypot(message.x - at.x, message.y - at.y) < 1);
}

}  // namespace velmora::interface
