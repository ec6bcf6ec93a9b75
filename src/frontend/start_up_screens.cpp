/*
 * Runs the two screens shown while the player waits: a splash that fades in and out and then sets
 * the root's timeline going, and a loading screen whose gauge follows the root's countdown.
 */
#include "frontend/start_up_screens.h"

#include "shell/sound.h"

namespace velmora::frontend {
namespace {

constexpr int splashAppears = 32;
constexpr int splashEnds = 150;
constexpr double fadeFrames = 10;
constexpr int loadingAppears = 3;

}  // namespace

Splash::Splash(GameRoot& root) : Widget(root, splashEnds) {
    add<stage::Fill>("", stage::stageRect, widgets::color::ink);
    addPicture("ui/shine", stage::stageRect.centre(), 4).tint = widgets::color::velvet;
    addPicture("brand/splash", stage::stageRect.centre());
    add<stage::HitArea>("bt", stage::stageRect).onClick = [&root] {
        shell::stopAllSounds(root);
        root.play();
    };
    visible = false;
    play();
}

void Splash::frameScript(int frame) {
    visible = frame >= splashAppears;
    // The smaller of the two ramps wins: 0.1 at frame 32, 1 at frame 41, and 0.1 again at frame
    // 150. In between the value exceeds 1.
    alpha = std::min(frame - splashAppears + 1, splashEnds - frame + 1) / fadeFrames;
    if (frame < splashEnds) return;
    stop();
    root().play();
}

LoadingScreen::LoadingScreen(GameRoot& root) : Widget(root, loadingAppears) {
    addPicture("brand/loading", stage::stageRect);
    addBoxedText("title_1", {200, 402, 400, 40}, widgets::style::title.sized(28),
                 upper(texts::Text::Loading));
    progress_ = &add<widgets::Gauge>("", root, stage::Rect{260, 446, 280, 16}, widgets::color::pink);
    visible = false;
    play();
}

void LoadingScreen::frameScript(int frame) {
    if (frame < loadingAppears) return;
    visible = true;
    stop();
}

void LoadingScreen::prog() {
    // The share grows as the timer falls: 90 gives an empty gauge, 45 half, 0 a full one.
    progress_->setShare(1 - static_cast<double>(root().loadingGameplay_timer) / waitFrames);
}

}  // namespace velmora::frontend
