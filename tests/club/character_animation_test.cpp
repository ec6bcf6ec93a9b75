/*
 * Steps animation clips by hand and checks on which frames they sound, change their character or
 * jump. start() builds a clip for the actor and step() moves it on; the clip leaves its results in
 * the actor, the root and the game's queue of effects, where the tests read them. Effects pile up
 * until they are taken, so the queue is emptied before anything is counted. The last test needs no
 * clip: it measures how far apart the poses at both ends of a dance jump are.
 */
#include "club/scene/character_animation.h"

#include <gmock/gmock.h>

#include <set>

#include "club/characters/character.h"
#include "club/panel_slot.h"
#include "club/scene/dance_routines.h"
#include "club/scene/scene.h"
#include "support/test_game.h"
#include "widgets/figure/track.h"

namespace velmora::club {
namespace {

using stage::Point;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Steps one clip by hand, for a character who stands in view and whom no rule moves.
class CharacterAnimations : public ::testing::Test {
protected:
    CharacterAnimations() {
        game.enterClub();
        game.frames(3);
        closePanel(root);
        // The actor's position counts from the scene, so the scene's own offset is taken off the
        // centre of the stage.
        actor.moveTo(stage::stageRect.centre() - scene(root).position());
        game.takeEffects();
    }

    void start(int number) { clip = makeAnimation(root, actor, number); }
    void step(int frames = 1) {
        // Wraps from the last frame to the first: on frame 40 of 40 it goes to 40 % 40 + 1 = 1. A
        // clip that has stopped stays where it is, so a generous count just runs it to its end.
        for (; frames > 0 && clip->playing(); --frames) clip->gotoAndPlay(clip->frame() % clip->frames() + 1);
    }
    /// The frames on which anything is heard, in one pass.
    std::vector<int> soundingFrames(int number) {
        std::vector<int> frames;
        start(number);
        for (int frame = 1; frame <= clip->frames(); ++frame) {
            // start() has already entered the first frame; stepping before the first look would
            // blur its sound with that of the second.
            if (frame > 1) step();
            if (!game.takeEffects().empty()) frames.push_back(frame);
        }
        return frames;
    }

    testing::TestGame game;
    GameRoot& root = game.root();
    Character actor{root, 30};
    std::unique_ptr<CharacterAnimation> clip;
};

TEST_F(CharacterAnimations, ThirtyTwoNumbersHaveAClip) {
    int clips = 0;
    // Tries one number below 0 and one past the last as well; a null result counts as no clip.
    for (int number = -1; number <= lastAnimationNumber + 1; ++number) {
        clips += makeAnimation(root, actor, number) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(clips, 32);
}

TEST_F(CharacterAnimations, SoundsFallOnTheirFramesAndStepsAreSilentUnderAPanel) {
    const std::vector<std::pair<int, std::vector<int>>> cases{{22, {9, 17}},  {62, {5, 12}}, {82, {5, 13}},
                                                              {122, {9, 17}}, {92, {19}},    {105, {8, 23}},
                                                              {126, {1}},     {136, {1}}};
    for (const auto& [number, frames] : cases) EXPECT_EQ(soundingFrames(number), frames) << number;
    openPanel(root, shell::Panel::Construction);
    EXPECT_THAT(soundingFrames(22), IsEmpty());
}

TEST_F(CharacterAnimations, AServeHandsTheBottleOverAndThenEndsTheAction) {
    struct Case {
        int number;
        bool trick;
        int handOver;
        int end;
    };
    for (const auto [number, trick, handOver, end] :
         {Case{24, false, 35, 40}, {24, true, 123, 128}, {44, true, 120, 128}}) {
        actor.stadeBarTrick = trick;
        actor.stadeDeliverBeer = Delivery::Serving;
        // Any value but 0 would do: the hand-over must leave it alone, and the clip's last frame
        // sets it to 0.
        actor.actionTimer = 99;
        start(number);
        // Starting the clip uses the flag up, so one trick is good for one serve.
        EXPECT_FALSE(actor.stadeBarTrick);
        while (actor.stadeDeliverBeer == Delivery::Serving && clip->playing()) step();
        EXPECT_EQ(clip->frame(), handOver);
        EXPECT_EQ(actor.stadeDeliverBeer, trick ? Delivery::TrickBottleReady : Delivery::BottleReady);
        EXPECT_EQ(actor.actionTimer, 99);
        step(200);
        EXPECT_EQ(clip->frame(), end);
        EXPECT_EQ(actor.actionTimer, 0);
    }
}

TEST_F(CharacterAnimations, ASlapWearsOffButAKnockOutRemoves) {
    actor.stadeHurt = Injury::Slapped;
    start(113);
    step(300);
    // Of the 300 steps asked for, those after frame 60 do nothing, because the clip has stopped
    // there.
    EXPECT_EQ(clip->frame(), 60);
    EXPECT_EQ(actor.stadeHurt, Injury::None);
    EXPECT_FALSE(actor.clearGo);

    actor.stadeHurt = Injury::KnockedOut;
    start(113);
    // The removal must come on the 169th step and not earlier.
    step(168);
    EXPECT_FALSE(actor.clearGo);
    step();
    EXPECT_TRUE(actor.clearGo);
}

TEST_F(CharacterAnimations, ADancerTurnsOnceWhenHerTimeIsUpAndRepeatsAStretchFourToSixTimes) {
    // With the timer run out, the clip renews it to 150 as soon as it starts.
    actor.stadeDanceSideTimer = 0;
    start(23);
    EXPECT_EQ(actor.stadeDanceSideTimer, 150);

    std::set<int> passCounts;
    int passes = 0;
    for (int frame = 0; frame < 40'000; ++frame) {
        step();
        // Frame 141 lies in the repeated stretch and 156 behind it, so passes holds the number of
        // rounds when 156 is reached. Five visits to 141 put a 5 into the set, and the count
        // starts again from 0.
        if (clip->frame() == 141) ++passes;
        if (clip->frame() == 156) passCounts.insert(std::exchange(passes, 0));
    }
    EXPECT_THAT(passCounts, ElementsAre(4, 5, 6));
    EXPECT_TRUE(actor.back);
}

TEST_F(CharacterAnimations, AFighterPicksAmongFourMovesAndHisBlowsLandOnTheSideThatHeFaces) {
    for (const auto& [number, secondBlow] : {std::pair{109, 97}, std::pair{129, 96}}) {
        std::set<int> blows;
        std::set<int> shouts;
        std::set<int> moves;
        start(number);
        EXPECT_GE(clip->frame(), 2) << "he squares up somewhere in his stance";
        EXPECT_LE(clip->frame(), 22);
        // Long enough for all four moves to come up, which the exact sets below depend on.
        for (int frame = 0; frame < 5000; ++frame) {
            // Noted before the step, because a step from 24 does not come to rest on 25 but on the
            // first frame of the chosen move.
            const int before = clip->frame();
            step();
            // Position 25 picks the move as soon as it is reached.
            if (before == 24) moves.insert(clip->frame());
            for (const shell::Sfx effect : game.takeEffects()) {
                if (effect == shell::Sfx::Punch) blows.insert(clip->frame());
                if (effect == shell::Sfx::FightShout) shouts.insert(clip->frame());
            }
        }
        EXPECT_THAT(moves, ElementsAre(26, 38, 51, 83)) << number;
        EXPECT_THAT(blows, ElementsAre(65, secondBlow)) << number;
        EXPECT_THAT(shouts, ElementsAre(61)) << number;
    }

    // Mirrored, the bang lands left of him.
    actor.scaleX = -1;
    root.shake = 0;
    start(109);
    while (clip->frame() != 65) step();
    // The bang is placed in stage coordinates, so the scene's offset is added to the actor's x
    // before the two are compared.
    const Point bang = game.game().find("interr.gameplay.bang").node->position();
    EXPECT_LT(bang.x, actor.x + scene(root).x);
    EXPECT_EQ(root.shake, 8);
}

TEST(DanceRoutines, EveryJumpLandsOnThePoseThatItLeft) {
    for (const auto facing : {widgets::Facing::Front, widgets::Facing::Back}) {
        const auto& track = widgets::rig::trackOf(widgets::Motion::PoleDance, widgets::Build::Woman, facing);
        const auto gap = [&](int from, int to) {
            const stage::Point step =
                track.at(from, widgets::Build::Woman).hips - track.at(to, widgets::Build::Woman).hips;
            return std::hypot(step.x, step.y);
        };
        for (const auto& repeat : danceFacing(facing).repeats)
            EXPECT_LT(gap(repeat.last, repeat.first), 2) << repeat.last;
        for (const auto& routine : danceFacing(facing).routines) {
            // Frame 1 is the pose between routines. A routine is entered from it and returns to
            // it, so both joins are measured.
            EXPECT_LT(gap(routine.last, 1), 2) << routine.last;
            EXPECT_LT(gap(1, routine.first), 2) << routine.first;
        }
    }
}

}  // namespace
}  // namespace velmora::club
