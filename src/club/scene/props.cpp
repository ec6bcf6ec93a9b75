/*
 * Runs small effects from frame scripts: each clip sets its look from the frame number and jumps,
 * stops or hides at chosen frames. Several constructors run the script of frame 1 themselves,
 * because a base constructor cannot reach an override. Waits of random length come from jumping to
 * a random frame or, for the eyelids, from a countdown in `prog`.
 */
#include "club/scene/props.h"

#include <numbers>

#include "club/scene/pictures.h"

namespace velmora::club {
namespace {

constexpr int glintFrames = 60;
constexpr int puffFrames = 15;
constexpr int resetFrames = 30;
constexpr int pauseFrames = 90;
constexpr int longestPauseSkip = 60;

namespace flicker {
// Frames 2 to 11 take the ten brightness values, 12 to 20 burn fully, 21 jumps ahead at random,
// and 100 returns to 2.
constexpr int sputter = 2;
constexpr int steady = 21;
constexpr int latestSteadyStart = 96;
constexpr int last = 100;
/// The tube's brightness from the frame `sputter` on.
constexpr std::array brightness{1.0, 0.45, 0.9, 1.0, 1.0, 0.35, 0.55, 1.0, 0.7, 0.85};
}  // namespace flicker

namespace blink {
constexpr int rest = 2;
constexpr int shut = 3;
constexpr int last = 6;
}  // namespace blink

}  // namespace

ShowClip::ShowClip(const Kind& kind, int frames) : Clip(frames), kind_(kind) {
    visible = false;
}

// Going through the hidden frame first makes a restart begin from the same state as a first pass.
void ShowClip::playOnce() {
    gotoAndStop(hiddenFrame);
    gotoAndPlay(shownFrame);
}

void ShowClip::frameScript(int frame) {
    visible = frame != hiddenFrame;
    // A kind that does not hold runs on past frame 2 and is stopped when it comes round to the
    // hidden frame.
    if (frame == hiddenFrame || (frame == shownFrame && kind_.holds)) stop();
}

Glint::Glint(GameRoot& root)
    : Clip(glintFrames), sparkle_(add<stage::Image>("", clubPicture(root.art, "glint"))) {
    Glint::frameScript(1);
}

void Glint::frameScript(int frame) {
    // Frame 1 only passes on to 2, so moving the clip there is enough to start the glint again.
    if (frame == 1) return gotoAndPlay(2);
    visible = frame < glintFrames;
    if (!visible) stop();
    // Half a sine wave: at frame 30 of 60 the sparkle is at full alpha and turned by 90, and it
    // fades to nothing at the end.
    sparkle_.alpha = std::sin(std::numbers::pi * frame / glintFrames);
    sparkle_.rotation = frame * 3;
}

SmokePuff::SmokePuff(GameRoot& root)
    : Clip(puffFrames), cloud_(add<stage::Image>("", clubPicture(root.art, "smoke"))) {
    rotation = root.random.within(1, 361);
    SmokePuff::frameScript(1);
    play();
}

void SmokePuff::frameScript(int frame) {
    const double age = static_cast<double>(frame) / puffFrames;
    // The cloud grows fast at first and fades late: frame 1 has scale 0.48 and alpha 0.996, frame
    // 15 has scale 1 and alpha 0.
    cloud_.setScale(0.3 + 0.7 * std::sqrt(age));
    cloud_.alpha = 1 - age * age;
    if (frame == puffFrames) {
        visible = false;
        stop();
    }
}

ParentReset::ParentReset() : Clip(resetFrames) {
    play();
}

void ParentReset::frameScript(int frame) {
    if (frame == resetFrames && parent() != nullptr) parent()->gotoAndStop(1);
}

Marker::Marker(stage::Point at) {
    moveTo(at);
    visible = false;
}

Flicker::Flicker(GameRoot& root, const stage::Picture& lit) : Clip(flicker::last), random_(root.random) {
    add<stage::Image>("", lit);
    Flicker::frameScript(1);
}

void Flicker::frameScript(int frame) {
    // On frame 1 the subtraction gives -1, which becomes a huge unsigned number, so the size check
    // below also covers frames before the sputter. Frame 7 gives step 5, brightness 0.35.
    const auto step = static_cast<std::size_t>(frame - flicker::sputter);
    alpha = step < flicker::brightness.size() ? flicker::brightness[step] : 1;
    if (frame == 1) {
        gotoAndPlay(random_.between(0, flicker::last));
    } else if (frame == flicker::steady) {
        // The landing frame sets how long the steady light lasts: from 90, ten frames remain until
        // 100 starts the next sputter.
        gotoAndPlay(random_.between(flicker::steady, flicker::latestSteadyStart));
    } else if (frame == flicker::last) {
        gotoAndPlay(flicker::sputter);
    }
}

Blink::Blink(GameRoot& root, const stage::Picture& eyelids)
    : Clip(blink::last), random_(root.random), eyelids_(add<stage::Image>("", eyelids)) {
    eyelids_.visible = false;
}

void Blink::frameScript(int frame) {
    eyelids_.visible = frame >= blink::shut;
    if (frame == blink::last) gotoAndStop(blink::rest);
}

// Counts down one per call, then draws the next wait and shuts the eyelids. The timer starts at 0,
// so the first call blinks at once.
void Blink::prog() {
    if (timer_ > 0) {
        --timer_;
        return;
    }
    timer_ = random_.within(10, 90);
    gotoAndPlay(blink::shut);
}

RandomPause::RandomPause(GameRoot& root, stage::Clip& owner)
    : Clip(pauseFrames), random_(root.random), owner_(owner) {
    visible = false;
    RandomPause::frameScript(1);
}

// The owner stands still while this clip's own timeline runs on. A jump to frame 60 leaves 30
// frames until frame 90 sets the owner going.
void RandomPause::frameScript(int frame) {
    if (frame == 1) {
        owner_.stop();
        gotoAndPlay(random_.between(0, longestPauseSkip));
    } else if (frame == pauseFrames) {
        owner_.play();
    }
}

DancePole::DancePole(GameRoot& root) : PictureClip(clubPictures(root.art, "pole")) {
    gotoAndStop(root.userVars.level(shell::Item::Dancefloor));
}

LeadingClub::LeadingClub(GameRoot& root) : PictureClip(clubPictures(root.art, "billboard", 2)) {
    gotoAndStop(root.rank > 1 ? 1 : 2);
}

}  // namespace velmora::club
