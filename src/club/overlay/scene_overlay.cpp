#include "club/overlay/scene_overlay.h"

#include "club/characters/character.h"
#include "club/overlay/feedback.h"
#include "club/overlay/interface_layer.h"
#include "club/overlay/selection_box.h"
#include "club/scene/scene.h"
#include "stage/stage.h"

namespace velmora::club {
namespace {

using stage::Point;
using stage::Rect;

/// What each speech bubble shows, by its number.
std::string_view bubblePicture(int icon) {
    constexpr Numbered<std::string_view, 18> pictures{
        {"club/bubble_love", "club/bubble_kiss", "club/bubble_tip", "club/bubble_wink", "club/bubble_angry",
         "club/bubble_disgust", "icons/notice", "icons/notice", "icons/notice", "icons/notice", "icons/dance",
         "icons/flirt", "icons/serve", "icons/trick", "icons/guard", "icons/intervene", "icons/liquor",
         "icons/clean"}};
    return pictures[icon];
}

}  // namespace

void bubbleGo(GameRoot& root, int owner, int icon, double ticks) {
    auto& bubbles = interr(root).gameplay.bubbles;
    bubbles[root.bubble_nb]->show(owner, icon, ticks);
    root.bubble_nb = root.bubble_nb % bubbles.size() + 1;
}

void clearBubble(GameRoot& root, int owner) {
    for (SpeechBubble* bubble : interr(root).gameplay.bubbles) {
        if (bubble->who == owner) bubble->timer = std::min(bubble->timer, 1.0);
    }
}

SpeechBubble::SpeechBubble(GameRoot& root) : Widget(root) {
    constexpr Point centre{26, -162};
    addPicture("overlay/speech", centre);
    boxx_ = &add<widgets::IconClip>("boxx", root.art, centre, 34);
    visible = false;
}

void SpeechBubble::show(int owner, int icon, double ticks) {
    boxx_->show(icon, bubblePicture(icon));
    who = owner;
    timer = ticks;
}

void SpeechBubble::run() {
    visible = !runsOut(timer, root().slowmotion);
    if (!visible) return;
    const Character& owner = scene(root()).character(who);
    visible = owner.present();
    moveTo(scene(root()).onScreen({owner.x, owner.y + owner.high}));
}

stage::Field SpeechBubble::field(std::string_view name) {
    return stage::Lookup(name)("timer", timer)("who", who).orElse(Widget::field(name));
}

Burst::Burst(GameRoot& root, int frames, double rise)
    : Widget(root, frames), boxx(addGroup("boxx")), rise_(rise) {
    visible = false;
}

void Burst::fire(Point at) {
    moveTo(at);
    gotoAndStop(1);
    gotoAndPlay(2);
}

void Burst::frameScript(int frame) {
    visible = frame > 1;
    if (!visible) stop();
    const double progress = static_cast<double>(frame) / frames();
    boxx.y = -rise_ * progress;
    boxx.alpha = std::min(1.0, 3 * (1 - progress));
    boxx.setScale(frame == 2 ? 0.7 : 1);
}

SceneOverlay::SceneOverlay(GameRoot& root) : Widget(root) {
    for (int number : oneTo(bubbles.size())) {
        bubbles[number] = &add<SpeechBubble>("bubble_" + std::to_string(number), root);
    }
    for (int bar : oneTo(shell::barCount)) {
        Widget& alert = *(alerts_[bar] = &addGroup("alert_" + std::to_string(bar)));
        alert.addPicture("overlay/speech", Point{0, -40}, 1.25);
        alert.addPicture("icons/beer", Point{0, -40}, 0.9);
        alert.addPicture("icons/warning", Point{26, -64}, 0.65);
        alert.visible = false;
    }
    bang_ = &add<Burst>("bang", root, 7, 0);
    bang_->boxx.addPicture("overlay/bang");
    actions = &add<ActionBubbles>("actions", root);
    activityBoxx = &add<ActivityFeed>("activityBoxx", root);
    persoOn = &add<SelectionBox>("persoOn", root);
    arrow = &add<TutorialPointer>("arrow", root);
    actionLabel_ = &add<Burst>("actionLabel", root, 22, 60);
    orderName_ = &actionLabel_->boxx.addText("txx", Rect::around({0, -20}, 240, 36),
                                             widgets::style::title.colored(widgets::color::cyan));
}

void SceneOverlay::runAlerts() {
    constexpr double reach = 65;
    GameRoot& game = root();
    runsOut(game.alertTimer, game.slowmotion);
    for (int bar : oneTo(shell::barCount)) {
        Widget& alert = *alerts_[bar];
        alert.visible = userVars()[key::beersBar(bar)] <= 0;
        if (!alert.visible) continue;
        alert.moveTo(scene(game).onScreen(scene(game).furnitureOf(shell::barItem(bar)).position()));

        const Point away = game.display.input().pointer() - alert.position();
        const bool touched = visible && game.pressed && !game.fromDrag &&
                             !game.display.input().pressTaken() && std::hypot(away.x, away.y) <= reach;
        if (!touched || game.alertTimer > 0) continue;
        game.alertTimer = 15;
        dialGo(game, texts::Line::TipBarEmpty);
    }
}

void SceneOverlay::actionLabel(texts::Text order) {
    orderName_->setText(upper(order));
    actionLabel_->fire(root().display.input().pointer());
}

void SceneOverlay::bang(Point at) {
    bang_->fire(at);
    bang_->rotation = root().random.within(-15, 15);
    bang_->setScale(root().random.within(1, 1.5));
}

}  // namespace velmora::club
