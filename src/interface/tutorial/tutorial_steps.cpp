/*
 * Turns a frame number of the tutorial clip into the step page that belongs to it. A table holds
 * what differs between the steps before they run, and the matching row goes to two factories in
 * turn, the second being asked only when the first returns null.
 */
#include "interface/tutorial/tutorial_steps.h"

namespace velmora::interface {
namespace {

/// The tutorial clip rests on frame 1 and shows step N on this frame plus N.
constexpr int stepFrames = 10;

// Fields that a row leaves out keep the defaults of StepLook: a first wait of 7 frames, no cue and
// no second message.
constexpr std::array looks{
    StepLook{.step = 2, .symbol = "TUTO_2_305", .firstTimer = 35, .cue = Cue::Hand},
    StepLook{.step = 3, .symbol = "TUTO_3_312", .firstTimer = 10},
    StepLook{.step = 4, .symbol = "TUTO_4_315", .secondMessage = true},
    StepLook{.step = 5, .symbol = "TUTO_5_320"},
    StepLook{.step = 6, .symbol = "TUTO_6_321"},
    StepLook{.step = 7, .symbol = "TUTO_7_322"},
    StepLook{.step = 8, .symbol = "TUTO_8_323"},
    StepLook{.step = 9, .symbol = "TUTO_9_324"},
    StepLook{.step = 10, .symbol = "TUTO_10_325"},
    StepLook{.step = 11, .symbol = "TUTO_11_326"},
    StepLook{.step = 12, .symbol = "TUTO_12_327"},
    StepLook{.step = 13, .symbol = "TUTO_13_328"},
    StepLook{.step = 14, .symbol = "TUTO_14_329", .firstTimer = 150, .cue = Cue::Officer},
    StepLook{.step = 15, .symbol = "TUTO_15_335"},
    StepLook{.step = 16, .symbol = "TUTO_16_336", .firstTimer = 30, .cue = Cue::Mark},
    StepLook{.step = 17, .symbol = "TUTO_17_338", .firstTimer = 30, .cue = Cue::Clock},
};

}  // namespace

std::unique_ptr<widgets::Page> makeTutorialStep(GameRoot& root, int frame) {
    // Frame 12 looks for step 2 and frame 27 for step 17; the resting frame 1 gives -9, which
    // matches no row.
    const auto look = std::ranges::find(looks, frame - stepFrames, &StepLook::step);
    if (look == looks.end()) return nullptr;
    if (auto step = makeFirstEveningStep(root, *look)) return step;
    return makeIncidentStep(root, *look);
}

}  // namespace velmora::interface
