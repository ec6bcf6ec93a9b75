/*
 * Checks timing and display of small scene clips with no stage running: step() moves a clip by
 * hand, so the tests count frames themselves. The game root supplies the state that some clips
 * read, such as the dancefloor level and the rank, and the tests set it before they build the
 * clip.
 */
#include "club/scene/props.h"

#include <gmock/gmock.h>

#include "support/test_game.h"

// The small clips of the scene that act from their own frames.
namespace velmora::club {
namespace {

class Props : public ::testing::Test {
protected:
    /// One frame of a playing clip, as the stage would run it.
    static void step(stage::Clip& clip) {
        // Frames count from 1 and wrap: of 10 frames, 3 leads to 4 and 10 back to 1. A stopped
        // clip stays put, so extra steps do no harm.
        if (clip.playing()) clip.gotoAndPlay(clip.frame() % clip.frames() + 1);
    }

    testing::TestGame game;
    GameRoot& root = game.root();
};

TEST_F(Props, ARandomPauseHoldsItsOwnerForThirtyToEightyNineFrames) {
    int shortest = 1000;
    int longest = 0;
    for (int pause = 0; pause < 200; ++pause) {
        stage::Clip owner(10);
        owner.play();
        RandomPause timer(root, owner);
        ASSERT_FALSE(owner.playing());
        int held = 0;
        // Only the timer is stepped, so nothing but the timer can set the owner playing again. The
        // cap of 200 ends the loop if it never does, and the upper bound below then fails.
        for (; !owner.playing() && held < 200; ++held) step(timer);
        shortest = std::min(shortest, held);
        longest = std::max(longest, held);
    }
    EXPECT_GE(shortest, 30);
    EXPECT_LE(longest, 89);
    EXPECT_LT(shortest, 35);
    EXPECT_GT(longest, 85);
}

TEST_F(Props, ThePoleAndTheBillboardShowWhatHeldWhenTheyCameIn) {
    root.userVars[key::level(shell::Item::Dancefloor)] = 2;
    DancePole pole(root);
    // The first pole is still alive when the level changes, and it keeps frame 2; only a pole
    // built afterwards shows 3.
    root.userVars[key::level(shell::Item::Dancefloor)] = 3;
    EXPECT_EQ(pole.frame(), 2);
    EXPECT_EQ(DancePole(root).frame(), 3);

    root.rank = 2;
    EXPECT_EQ(LeadingClub(root).frame(), 1);
    root.rank = 1;
    EXPECT_EQ(LeadingClub(root).frame(), 2);
}

TEST_F(Props, AShowAndPlayClipShowsForOnePassAndRestartsWhenMovedAgain) {
    ShowClip shine(ShowClip::shine, 8);
    EXPECT_FALSE(shine.visible);
    shine.playOnce();
    EXPECT_TRUE(shine.visible);
    for (int frame = 0; frame < 4; ++frame) step(shine);
    EXPECT_EQ(shine.frame(), 6);
    shine.playOnce();
    EXPECT_EQ(shine.frame(), 2) << "from the start of its pass again";
    // Four steps took the clip from frame 2 to 6. The restart puts it back on 2, and seven more
    // steps must finish the pass, hide it and stop it.
    for (int frame = 0; frame < 7; ++frame) step(shine);
    EXPECT_FALSE(shine.visible);
    EXPECT_FALSE(shine.playing());

    ShowClip puddle(ShowClip::puddle);
    puddle.show();
    step(puddle);
    EXPECT_TRUE(puddle.visible) << "a show clip stays shown";
}

}  // namespace
}  // namespace velmora::club
