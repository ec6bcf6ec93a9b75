#include "interface/tutorial/tutorial_step.h"

#include <limits>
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

/// Where a banner may stand, from the most welcome place down.
constexpr std::array bannerPlaces{Point{400, 76}, Point{400, 410}, Point{400, 240}};
/// The pointer's tip is its origin, and what it points at lies under the tip.
constexpr double pointedReach = 60;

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

/// The buttons that can be pressed now, anywhere under `node`.
void collectButtons(const stage::Node& node, std::vector<Rect>& into) {
    const stage::Clip* clip = node.asClip();
    if (clip == nullptr || !node.visible) return;
    if (const auto* button = dynamic_cast<const widgets::Button*>(&node)) {
        if (button->enabled() && button->shown()) into.push_back(button->stageBounds());
        return;
    }
    for (const auto& child : clip->children()) collectButtons(*child, into);
}

double overlap(const Rect& a, const Rect& b) {
    const double width = std::min(a.right(), b.right()) - std::max(a.x, b.x);
    const double height = std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y);
    return width > 0 && height > 0 ? width * height : 0;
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
    if (look.secondMessage) msg2_ = &add<TutorialMessage>("msg2", root, TutorialMessage::Layout::Banner);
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
    club::InterfaceLayer& layer = club::interr(root());
    std::vector<Rect> asked;
    if (const auto& arrow = *layer.gameplay.arrow; arrow.shown()) {
        const Rect pointer = arrow.stageBounds();
        asked.push_back(
            {pointer.x - 20, pointer.y - 20, pointer.width + 40, pointer.height + 20 + pointedReach});
    }
    // The whole selection box, since it shows whom the message is about.
    if (const auto& selection = *layer.gameplay.persoOn; selection.shown())
        asked.push_back(selection.stageBounds());
    collectButtons(layer.panell, asked);
    collectButtons(layer.dial, asked);
    // An achievement that comes in meanwhile is left to be read where that costs nothing asked for.
    const Rect achievement = layer.achivs.card();

    for (TutorialMessage* message : {&msg_, msg2_}) {
        if (message == nullptr || !message->visible) continue;
        if (message->layout() == TutorialMessage::Layout::Notice) {
            message->moveTo({400, 240});
            continue;
        }
        const Point* best = bannerPlaces.data();
        std::pair least{std::numeric_limits<double>::infinity(), 0.0};
        for (const Point& place : bannerPlaces) {
            // All that the message draws, the boss leaning out of it included.
            const Rect drawn = message->bounds().moved(place);
            std::pair covered{0.0, overlap(drawn, achievement)};
            for (const Rect& target : asked) covered.first += overlap(drawn, target);
            if (covered < least) best = &place, least = covered;
        }
        // A message that has just come up stands at once; one that moves out of the way glides.
        if (message->x == 0 && message->y == 0) message->moveTo(*best);
        stage::ease(message->y, best->y, 0.35);
        message->x = best->x;
    }
    // The mark or the clock stands out of the message's upper right corner.
    if (cue_ != nullptr && (look_.cue == Cue::Mark || look_.cue == Cue::Clock)) {
        cue_->moveTo(msg_.position() +
                     Point{TutorialMessage::bannerWidth / 2 - 10, -TutorialMessage::bannerHeight / 2});
    }
}

}  // namespace velmora::interface
