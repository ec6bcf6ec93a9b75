/*
 * Runs the promo video as an overlay that is idle at frame 1 and at work at frame 2. Entering
 * frame 2 calls setUp, which opens a player and fetches the end picture; the player's callbacks
 * only change flags, the share and playback, and prog turns them into visibility on each frame.
 * Closing takes two steps through videoEnd: the first leaves the end picture, the second returns
 * to frame 1, where the player and picture are dropped.
 */
#include "frontend/promo_video.h"

#include <cmath>

#include "frontend/now_playing.h"
#include "frontend/promo_box.h"
#include "platform/device.h"
#include "platform/url.h"
#include "shell/sound.h"
#include "stage/draw_list.h"
#include "stage/stage.h"
#include "widgets/button.h"

namespace velmora::frontend {
namespace {

using stage::Point;
using stage::Rect;
using namespace widgets;

// Starting a million frames back keeps the count from meeting closeDelay in any ordinary viewing.
constexpr double skippedTimer = -1'000'000;
/// An end picture is a single JPEG of at most the stage at twice its size.
constexpr platform::PictureLimits endPictureLimits{.maxBytes = std::size_t{4} << 20,
                                                   .maxPixels = std::int64_t{1600} * 960,
                                                   .maxTotalPixels = std::int64_t{1600} * 960};

constexpr Point closeAt{758, 42};
constexpr Point storeAt{732, 414};

/// An address as a configuration file holds it, without the line break that ends the file.
std::string trimmed(const std::string* text) {
    if (text == nullptr) return {};
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text->find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    // For " ab\r\n" the first kept index is 1 and the last is 2, so the length is 2 - 1 + 1 = 2.
    return text->substr(first, text->find_last_not_of(blanks) - first + 1);
}

// Rounds halves up on units of 1000 bytes: 499 gives 0 and 500 gives 1.
double wholeKilobytes(std::size_t bytes) {
    return std::floor(static_cast<double>(bytes) / 1000 + 0.5);
}

/// The share of the file that has arrived, in percent, on whole kilobytes. A file of unknown size, or one
/// under half a kilobyte, has no share worth the name until all of it has come.
double shareOf(std::size_t loaded, std::size_t total) {
    // This also keeps the division below from a zero divisor.
    if (wholeKilobytes(total) == 0) return total > 0 && loaded >= total ? 100 : 0;
    // With 1499 of 3000 bytes this is 1 * 100 / 3, about 33.3.
    return wholeKilobytes(loaded) * 100 / wholeKilobytes(total);
}

}  // namespace

/// The video's picture, as large as the stage lets it be, in the middle.
class PromoVideo::Screen : public stage::Node {
public:
    explicit Screen(const std::unique_ptr<platform::VideoPlayer>& player) : player_(player) {}

    Rect bounds() const override { return stage::stageRect; }

protected:
    void draw(stage::DrawList& list) const override {
        const stage::Bitmap* picture = player_ ? player_->picture() : nullptr;
        if (picture == nullptr || picture->width <= 0 || picture->height <= 0) return;
        // The smaller ratio keeps the whole picture in view and its proportions intact. Unlike
        // FetchedPicture, this also enlarges: a 400 by 240 picture is doubled to fill the stage.
        const double scale =
            std::min(stage::stageWidth / picture->width, stage::stageHeight / picture->height);
        list.bitmap(*picture,
                    Rect::around(stage::stageRect.centre(), picture->width * scale, picture->height * scale));
    }

private:
    // Refers to the owner's pointer itself, which is still empty at construction, so the screen
    // follows each later reset or new player.
    const std::unique_ptr<platform::VideoPlayer>& player_;
};

PromoVideo::PromoVideo(GameRoot& root)
    : Widget(root, 2),
      imgArea_(add<FetchedPicture>("imgArea", root, stage::stageRect, endPictureLimits)),
      screen_(add<Screen>("vid", vid_)),
      nowPlaying_(add<NowPlaying>("nowPlaying", root)),
      bt_2_(addRoundButton("bt_2", storeAt, Tone::Green, Icon::Play, 76)),
      bt_1_(addRoundButton("bt_1", closeAt, Tone::Red, Icon::No, 56)) {
    nowPlaying_.moveTo(stage::stageRect.centre());
    setIndex(add<stage::Fill>("", stage::stageRect, color::ink), 0);
    addShield();
    // The last child is taken to be the shield just added; it goes behind the fill, leaving the
    // buttons in front.
    setIndex(*children().back(), 0);
    visible = false;
    stop();
}

PromoVideo::~PromoVideo() = default;

void PromoVideo::start() {
    if (idle()) gotoAndStop(2);
}

void PromoVideo::frameScript(int frame) {
    if (frame == 2) return setUp();
    vid_.reset();
    imgArea_.clear();
    state_ = {};
    visible = false;
}

void PromoVideo::setUp() {
    state_ = {};
    // Frame 1 leaves this flag and closeShown_ as they were, so each run must clear them here.
    failed_ = false;
    closeShown_ = false;
    const shell::RemoteConfig& config = root().orvikApps;

    // Only a web address is fetched, whatever a redirect says later.
    const std::string address = trimmed(config.text("video_url"));
    platform::Video* video = root().platform.media.video;
    if (video != nullptr && platform::isWebAddress(address)) vid_ = video->makePlayer();
    if (vid_) {
        // The handlers are set before open, so that nothing it reports is missed.
        vid_->onProgress = [this](std::size_t loaded, std::size_t total) { progress(loaded, total); };
        vid_->onComplete = [this] {
            screen_.visible = false;
            // A video that ran to its end counts as cleared, so the next press closes the overlay
            // at once.
            state_.videoCleared = true;
        };
        // Only a flag is set: going to frame 1 from here would destroy the player inside its own
        // callback.
        vid_->onFailure = [this] { failed_ = true; };
        vid_->open(address);
    } else {
        failed_ = true;
    }
    screen_.visible = true;

    // Must follow the reset of state_, which would wipe it.
    if (config.number("skip", notANumber) == 1) state_.timer = skippedTimer;
    url_ = trimmed(config.text("url"));

    imgArea_.visible = false;
    imgArea_.fetch(promotedFileAddress(root(), "img.jpg"));
    visible = false;
}

void PromoVideo::progress(std::size_t loaded, std::size_t total) {
    state_.perc = shareOf(loaded, total);
    // Progress keeps coming after the threshold, and alreadyStarted lets play run only once.
    if (state_.perc >= startShare && !state_.alreadyStarted) {
        state_.alreadyStarted = true;
        vid_->play();
        state_.videoOn = true;
    }
}

void PromoVideo::prog() {
    if (frame() != 2) return;
    if (vid_) vid_->advance(1.0 / root().display.frameRate);
    // A video that cannot be loaded leaves the overlay ready for the next one.
    if (failed_) return gotoAndStop(1);

    // The count moves only while videoOn holds, so loading time does not bring the close button
    // nearer.
    if (state_.videoOn && ++state_.timer == closeDelay) closeShown_ = true;
    if (bt_1_.takePress()) {
        videoEnd();
    } else if (bt_2_.takePress()) {
        if (platform::isWebAddress(url_)) root().platform.device.openUrl(url_);
        videoEnd();
    }
    // The second step of videoEnd has already gone back to frame 1, so the rules below no longer
    // apply.
    if (frame() != 2) return;

    // videoOn stays true through the end picture, until the second step of videoEnd.
    visible = state_.videoOn;
    imgArea_.visible = !screen_.visible;
    // The card fills the wait until the player has a first picture.
    nowPlaying_.visible = screen_.visible && (!vid_ || vid_->picture() == nullptr);
    bt_1_.visible = closeShown_;
}

// Both buttons end here. While the video is uncleared, the call drops the player and hides the
// close button until the count, restarted at cutTimer, meets closeDelay; the next call restarts
// the music, if muzsfx is set, and leaves.
void PromoVideo::videoEnd() {
    shell::stopAllSounds(root());
    if (!state_.videoCleared) {
        state_.videoCleared = true;
        if (vid_) vid_->stop();
        screen_.visible = false;
        vid_.reset();
        closeShown_ = false;
        state_.timer = cutTimer;
        return;
    }
    if (root().muzsfx != nullptr) shell::startTrack(root(), root().music);
    state_.videoOn = false;
    visible = false;
    gotoAndStop(1);
}

stage::Field PromoVideo::field(std::string_view name) {
    // Values are found by these quoted names, which must stay the same if a member is renamed.
    return stage::Lookup(name)("videoOn", state_.videoOn)("timer", state_.timer)(
               "videoCleared", state_.videoCleared)("alreadyStarted", state_.alreadyStarted)("perc",
                                                                                             state_.perc)
        .orElse(Widget::field(name));
}

}  // namespace velmora::frontend
