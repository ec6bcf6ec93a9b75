/*
 * Tests the card that stands in for a promotion video, first its animated bars alone and then its
 * place in the running game. For the second part the platform's video is replaced by one whose
 * player reports progress but holds its picture back until the test releases it. That separates
 * playback having started from a picture being ready.
 */
#include "frontend/now_playing.h"

#include <gtest/gtest.h>

#include "platform/video.h"
#include "support/scenario.h"
#include "support/test_game.h"

namespace velmora::testing {
namespace {

using frontend::NowPlaying;
using frontend::ShimmerBar;

TEST(NowPlayingTest, EachBarStartsFromThreeTimesItsNumberAndTheyStayThreeFramesApart) {
    TestGame game;
    auto& card = game.root().place<NowPlaying>("card", game.root());
    const auto frameOf = [&](int bar) {
        return dynamic_cast<stage::Clip&>(*card.child("mc_" + std::to_string(bar))).frame();
    };
    for (int bar : oneTo(NowPlaying::barCount)) EXPECT_EQ(frameOf(bar), 3 * bar) << bar;

    // Each loops on its own, so the three frames between neighbours hold through every wrap.
    int elapsed = 0;
    for (int step : {1, 4, 16, 23}) {
        game.frames(step);
        elapsed += step;
        // Frames count from 1, so the sum is shifted to 0 for the remainder and back again: a sum
        // equal to the cycle stays on its last frame, and one more gives frame 1.
        for (int bar : oneTo(NowPlaying::barCount))
            EXPECT_EQ(frameOf(bar), (3 * bar + elapsed - 1) % ShimmerBar::cycle + 1)
                << bar << " after " << elapsed;
    }
}

/// Plays from the first fifth, but shows a picture only when told.
class BufferingPlayer final : public platform::VideoPlayer {
public:
    void open(const std::string& /*url*/) override {}
    void play() override {}
    void stop() override {}
    void advance(double /*seconds*/) override {
        // exchange returns the old flag while setting it, so progress is reported on the first
        // advance and not again. 200'000 of 1'000'000 is the fifth.
        if (!std::exchange(told_, true)) onProgress(200'000, 1'000'000);
    }
    // Null means that there is no picture yet, which is the state the card has to cover.
    const stage::Bitmap* picture() const override { return ready ? &frame : nullptr; }

    bool ready = false;
    stage::Bitmap frame{4, 3, std::vector<std::uint32_t>(12, 0xff35e0e8)};

private:
    bool told_ = false;
};

class BufferingVideo final : public platform::Video {
public:
    std::unique_ptr<platform::VideoPlayer> makePlayer() override {
        auto player = std::make_unique<BufferingPlayer>();
        last = player.get();
        return player;
    }
    // Not owned. The game holds the player, so this may be used only while that player lives.
    BufferingPlayer* last = nullptr;
};

struct WithBufferingVideo {
    BufferingVideo video;
};

// The base with the video comes first, so it is built before Scenario and destroyed after it, and
// the pointer in options stays valid throughout.
class NowPlayingOverlayTest : public WithBufferingVideo, public Scenario {
protected:
    NowPlayingOverlayTest() { options.video = &video; }
    ~NowPlayingOverlayTest() override { restart(); }
    bool cardShown() {
        // Both flags are needed, because the card's own flag says nothing about whether the box
        // around it is shown.
        return get("orvikAppsBox.video.visible") == "1" &&
               get("orvikAppsBox.video.nowPlaying.visible") == "1";
    }
};

TEST_F(NowPlayingOverlayTest, StandsInForTheVideoUntilItsFirstPicture) {
    run("until gotoPlace 1 2000; frames 2");
    EXPECT_EQ(get("orvikAppsBox.video.nowPlaying"), "[object OurPromotionVideo_4_12]");
    root().orvikApps.entries.insert_or_assign("video_url", "https://example.com/n.webm");
    root().ourAdsGo();
    frames(3);
    // Playback has begun, so the card checked next is there for want of a picture and not for want
    // of a video.
    ASSERT_EQ(get("orvikAppsBox.video.videoOn"), "2");
    EXPECT_TRUE(cardShown());
    video.last->ready = true;
    frames(1);
    EXPECT_FALSE(cardShown());
    EXPECT_EQ(get("orvikAppsBox.video.visible"), "1");
}

}  // namespace
}  // namespace velmora::testing
