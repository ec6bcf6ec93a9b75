/*
 * Moves a star through its three frames: throwFrom launches it, run then flies and ages it until
 * it fades or is picked up, and a picked-up star glides to the gauge. The current frame decides
 * what run does. timer_ serves twice, first for the time on the floor and then for the flight, and
 * notoriety rises only on arrival.
 */
#include "club/effects/star.h"

#include "club/overlay/feedback.h"
#include "club/panel_slot.h"
#include "shell/sound.h"
#include "stage/stage.h"

namespace velmora::club {
namespace {

using stage::Point;

constexpr int lifeFrames = 300;
constexpr int flickerFrames = 60;
constexpr int flightFrames = 9;
constexpr double reach = 85;
constexpr Point gauge{280, 20};

}  // namespace

Star::Star(GameRoot& root, stage::Clip& shine)
    : Widget(root, Collected), shine_(shine), boxx_2_(addGroup("boxx_2")), boxx_1_(addGroup("boxx_1")) {
    boxx_2_.addPicture("ui/shine", Point{}, 0.5).tint = widgets::color::gold;
    boxx_2_.scaleY = 0.45;
    boxx_1_.addPicture("club/star", Point{0, -20}, 0.9);
    visible = false;
}

void Star::throwFrom(Point source) {
    shell::Random& random = root().random;
    gotoAndStop(Thrown);
    moveTo(source);
    speed_ = {random.within(-15, 15), random.within(-15, 15)};
    speedHigh_ = random.within(-10, -20);
    high_ = random.within(0, -50);
    timer_ = lifeFrames;
    shell::sfxGo(root(), shell::Sfx::StarAppears, source);
}

void Star::run() {
    if (frame() == Collected) return flyToGauge();
    if (frame() != Thrown) return;
    visible = !constructionView(root());
    if (!visible) return;
    fly();
    age();
    // age may just have sent the star to Idle, so the frame is checked again before a press can
    // collect it.
    if (frame() != Thrown || !hudShown(root()) || !root().pressed) return;
    const Point away = fromStage(root().display.input().pointer());
    if (std::abs(away.x) + std::abs(away.y) <= reach) collect();
}

void Star::fly() {
    const double step = root().slowmotion;
    moveTo(position() + speed_ * step);
    speed_ = speed_ * 0.85;
    high_ += speedHigh_;
    if (speedHigh_ != 0) {
        // With a step of 1.6, a rise of -10 shrinks to -7.12; once weaker than -0.5 it turns into
        // a fall of at least 1, which then grows.
        if (speedHigh_ < -0.5) speedHigh_ *= 1 - 0.18 * step;
        if (speedHigh_ >= -0.5) speedHigh_ = std::max(speedHigh_, 1.0) * (1 + 0.18 * step);
    }
    if (high_ > 0) {
        high_ = 0;
        // With a step of 1.6, a landing at 8 rebounds at -6.4; at 6 or less the star stays down.
        speedHigh_ = speedHigh_ > 6 ? speedHigh_ * -0.5 * step : 0;
    }
    boxx_1_.y = high_;
    boxx_1_.rotation = 10 * std::sin(timer_ * 0.3);
}

void Star::age() {
    if (timer_ == 0) return vanish();
    --timer_;
    visible = timer_ > flickerFrames || timer_ % 3 != 0;
}

void Star::collect() {
    constexpr int sounds = 3;
    GameRoot& game = root();
    shine_.moveTo(position());
    shine_.gotoAndStop(1);
    shine_.gotoAndPlay(2);
    flash(game);
    userVars()[key::starsCollected] += 1;
    shell::sfxGo(game, shell::nth(shell::Sfx::StarCollected, game.starsSnd_nb), position());
    game.starsSnd_nb = game.starsSnd_nb % sounds + 1;
    gotoAndStop(Collected);
    visible = true;
    timer_ = flightFrames;
}

void Star::flyToGauge() {
    // gauge is a point of the stage while the star moves inside cnt, so the target is worked out
    // afresh on each call.
    const Point target = gauge - root().cnt->position();
    moveTo(position() + (target - position()) * (0.2 * root().slowmotion));
    if (--timer_ > 0) return;
    vanish();
    userVars()[key::notoriety] += 3;
    if (userVars()[key::notorietyTimer] <= 60) userVars()[key::notorietyTimer] = 120;
}

void Star::vanish() {
    gotoAndStop(Idle);
    visible = false;
}

}  // namespace velmora::club
