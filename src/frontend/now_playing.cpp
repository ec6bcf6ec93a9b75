#include "frontend/now_playing.h"

#include <cmath>
#include <numbers>

#include "shell/game_root.h"
#include "stage/shapes.h"

namespace velmora::frontend {
namespace {

constexpr double lowest = 0.3;
constexpr double dimmest = 0.55;
/// The bars stand in a row in the groove of the card, the first on the right, so that the wave runs
/// from left to right.
constexpr double barSpacing = 24;
constexpr double firstBarX = 84;
constexpr double barsY = 44.5;

}  // namespace

ShimmerBar::ShimmerBar(GameRoot& root)
    : Clip(cycle), bar_(add<stage::Image>("", root.art.picture("promo/shimmer_bar"))) {
    ShimmerBar::frameScript(1);
    play();
}

void ShimmerBar::frameScript(int frame) {
    const double swell = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * (frame - 1) / cycle);
    bar_.scaleY = lowest + (1 - lowest) * swell;
    bar_.alpha = dimmest + (1 - dimmest) * swell;
}

NowPlaying::NowPlaying(GameRoot& root) : Clip(1) {
    add<stage::Image>("", root.art.picture("promo/now_playing"));
    for (int number : oneTo(barCount)) {
        auto& bar = add<ShimmerBar>("mc_" + std::to_string(number), root);
        bar.moveTo({firstBarX - barSpacing * (number - 1), barsY});
        bar.gotoAndPlay(barStep * number);
    }
}

}  // namespace velmora::frontend
