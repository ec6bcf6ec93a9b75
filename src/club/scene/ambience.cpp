/*
 * Loops clips between a random pause on frame 1 and an effect that starts on effectFrame.
 * Recurring owns the cycle and clears the children, and its subclasses only add the pictures of
 * their effect in perform.
 */
#include "club/scene/ambience.h"

namespace velmora::club {
namespace {

constexpr int smokeFrames = 40;
constexpr int lastPuffFrame = 14;
constexpr int framesPerPuff = 3;
constexpr stage::Point smokeDrift{5, 2};

constexpr int glintCycleFrames = 64;

}  // namespace

Recurring::Recurring(GameRoot& root, int frames) : Clip(frames), root_(root) {
    add<RandomPause>("", root, *this);
}

void Recurring::frameScript(int frame) {
    if (frame == 1) {
        removeAll();
        add<RandomPause>("", root_, *this);
        return;
    }
    // Clears the pause before perform runs; the other way round, the first puff or the glint would
    // be removed at once.
    if (frame == effectFrame) removeAll();
    perform(root_, frame);
}

StageSmoke::StageSmoke(GameRoot& root) : Recurring(root, smokeFrames) {}

void StageSmoke::perform(GameRoot& root, int frame) {
    if (frame == effectFrame) add<ParentReset>("");
    // Puffs come on frames 2, 5, 8, 11 and 14, each further along the drift: (10, 4) for the
    // first, (70, 28) for the last.
    if (frame > lastPuffFrame || (frame - effectFrame) % framesPerPuff != 0) return;
    auto& puff = add<SmokePuff>("", root);
    puff.moveTo(smokeDrift * frame);
    puff.alpha = 0.45;
}

TrophyGlint::TrophyGlint(GameRoot& root) : Recurring(root, glintCycleFrames) {}

void TrophyGlint::perform(GameRoot& root, int frame) {
    if (frame == effectFrame) add<Glint>("", root);
}

}  // namespace velmora::club
