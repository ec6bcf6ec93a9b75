/*
 * Checks how feet positions map to grid cells and layers, then how a character's state turns into
 * a pose, a clip, a mirroring and a height. The fixture enters a running club, pauses it and sets
 * up one character by hand. Its tests then call show() or advance() directly instead of running
 * frames, so what they read comes from that call and the fields set just before it.
 */
#include <gmock/gmock.h>

#include "club/characters/behaviours.h"
#include "club/characters/cast.h"
#include "club/characters/character.h"
#include "club/scene/character_animation.h"
#include "club/scene/scene.h"
#include "support/running_club.h"

// How a person of the club is drawn: in which layer of the picture, facing which way, in which movement, and
// whether at all.
namespace velmora::club {
namespace {

using stage::Point;

TEST(DepthGrid, TheFeetGiveTheCellAndTheLastRoomThatHoldsItGivesTheLayer) {
    struct Case {
        Point feet;
        Cell cell;
        Layer layer;
    };
    // Going 25 to the left changes just the second index, from 35 to 36, which is enough to leave
    // the toilets for the main floor. Going 1000 up takes 20 off both indices, from 35 to 15, so
    // the grid lies diagonally across the picture.
    for (const Case& c : {
             Case{{1600, 1000}, {35, 35}, Layer::Toilets},
             Case{{1575, 1000}, {35, 36}, Layer::MainFloor},
             Case{{1600, 0}, {15, 15}, Layer::Outside},
         }) {
        EXPECT_EQ(cellOf(c.feet), c.cell) << c.feet.x << "," << c.feet.y;
        EXPECT_EQ(layerOf(c.cell), c.layer) << c.feet.x << "," << c.feet.y;
    }
    // The rooms behind the bars and the front of the stage lie inside the main floor.
    EXPECT_EQ(layerOf({20, 44}), Layer::BehindBar1);
    EXPECT_EQ(layerOf({37, 48}), Layer::BehindBar2);
    EXPECT_EQ(layerOf({25, 36}), Layer::StageFront);
    // Rooms overlap here, so the order in which they are searched decides the layer: the later
    // room wins.
    EXPECT_EQ(layerOf({32, 34}), Layer::Toilets) << "the toilets take the last column of the stage's back";
}

class Appearance : public testing::RunningClub {
protected:
    Appearance() {
        enter();
        root.pausedd = true;
    }

    /// Somebody placed in the middle of the screen, who stands still until told otherwise.
    Character& someone(Kind kind) {
        // Each call spawns into the same slot, so a reference from an earlier call names the same
        // character, now reset.
        Character& who = scene(root).character(slot);
        spawn(root, who, kind, Arrival::Inside);
        setUp(root, who);
        who.zoneIn = who.zoneGo = Zone::MainFloor;
        // Positions are kept relative to the scene, so the scene's own offset is taken off. With
        // the scene at -1000, -500, the screen point 400, 300 becomes 1400, 800.
        who.moveTo(Point{400, 300} - scene(root).position());
        who.moving = false;
        who.speedX = who.speedY = 0;
        // Spawning and setUp() may leave a walk or an action behind, and either would change the
        // pose, so these fields are cleared after both.
        who.action = Action::None;
        who.back = false;
        who.scaleX = 1;
        return who;
    }
    // The pose number and the symbol drawn are read separately because they can differ: a number
    // without a clip of its own is drawn with another one's.
    int number(const Character& who) const { return who.anims()->frame(); }
    std::string drawnBy(const Character& who) const { return who.anims()->clip()->symbol(); }

    int slot = 30;
};

TEST_F(Appearance, ThePoseFollowsTheFirstStateThatAppliesAndTheNumberItsKindAndFacing) {
    struct Case {
        const char* what;
        Kind kind;
        bool moving;
        Point speed;
        std::function<void(Character&)> state;
        int number;
        double scaleX;
    };
    const auto nothing = [](Character&) {};
    // Facing away adds 20 to the number: the dancer's walk is 22 coming down and 42 going up, and
    // the bouncer stands as 61 or 81. While someone moves, the sign of the vertical speed picks
    // the facing, and a negative horizontal speed mirrors the figure with a scaleX of -1.
    const std::vector<Case> cases{
        {"a dancer walking down to the right", Kind::Stripper, true, {2, 3}, nothing, 22, 1},
        {"a dancer walking up to the left", Kind::Stripper, true, {-2, -3}, nothing, 42, -1},
        {"a bouncer idle, back turned", Kind::Bouncer, false, {}, [](Character& c) { c.back = true; }, 81, 1},
        {"a bouncer slapping",
         Kind::Bouncer,
         false,
         {},
         [](Character& c) {
             c.back = true;
             c.slapping = true;
         },
         92,
         1},
        {"a client fighting while hurt",
         Kind::Client,
         false,
         {},
         [](Character& c) {
             // Two states apply at once here. The fight must win over the injury, or the number
             // would be the hurt pose.
             c.fighting = true;
             c.stadeHurt = Injury::Slapped;
         },
         109,
         1},
        {"a client seated while hurt",
         Kind::Client,
         false,
         {},
         [](Character& c) {
             c.action = Action::SitAtTable;
             // Having a table and a seat is what makes him seated. The next case has the same
             // action and injury without them and gives 113 instead of 115.
             c.actionWhat = 1;
             c.stadeSit = 1;
             c.stadeHurt = Injury::Slapped;
         },
         115,
         1},
        {"a client on his way to a seat, hurt",
         Kind::Client,
         false,
         {},
         [](Character& c) {
             c.action = Action::SitAtTable;
             c.stadeHurt = Injury::Slapped;
         },
         113,
         1},
        {"a busboy taking the trash out",
         Kind::Busboy,
         true,
         {-5, 0},
         [](Character& c) { c.action = Action::EmptyTrash; },
         107,
         -1},
        {"a busboy at the dumpster",
         Kind::Busboy,
         false,
         {},
         [](Character& c) { c.action = Action::EmptyTrash; },
         101,
         1},
    };
    for (const Case& c : cases) {
        Character& who = someone(c.kind);
        who.moving = c.moving;
        who.speedX = c.speed.x;
        who.speedY = c.speed.y;
        c.state(who);
        club::show(root, who);
        EXPECT_EQ(number(who), c.number) << c.what;
        EXPECT_EQ(drawnBy(who), "Anim_" + std::to_string(c.number)) << c.what;
        EXPECT_EQ(who.scaleX, c.scaleX) << c.what;
        // The arrow is mirrored along with the person, so it needs the same sign to cancel that
        // out: -1 times -1 is 1.
        EXPECT_EQ(who.arrow().scaleX, c.scaleX) << c.what << ": the mark reads the right way round";
    }
}

TEST_F(Appearance, ANumberWithoutAClipShowsTheStandingClipOfThatFacing) {
    for (const bool away : {false, true}) {
        Character& bouncer = someone(Kind::Bouncer);
        bouncer.back = away;
        bouncer.arrassing = true;
        club::show(root, bouncer);
        // The number stays that of the pose asked for, 68 or 88, while the clip falls back to the
        // standing one, 61 or 81, so the person does not vanish.
        EXPECT_EQ(number(bouncer), away ? 88 : 68);
        EXPECT_EQ(drawnBy(bouncer), away ? "Anim_81" : "Anim_61");
        EXPECT_TRUE(bouncer.visible);
    }
}

TEST_F(Appearance, ASeatedClientBringsTheChairOfHisTablesLevelAndLooksAtTheStage) {
    userVars[key::level(shell::tableItem(4))] = 3;
    Character& client = someone(Kind::Client);
    client.action = Action::SitAtTable;
    client.actionWhat = client.stadeSit = 4;
    client.back = true;
    root.strippersOnStage = 0;
    club::show(root, client);
    // This must hold before going on, since the chair and head looked up below are children of
    // this pose's clip.
    ASSERT_EQ(number(client), 135);
    // The reference is used again after later show() calls, which relies on the pose, and with it
    // the clip, staying the same.
    stage::Clip& clip = *client.anims()->clip();
    EXPECT_EQ(clip.child("boxx_1")->asClip()->frame(), 3);
    EXPECT_EQ(clip.child("boxx_2")->asClip()->frame(), 3);
    EXPECT_EQ(clip.child("head")->asClip()->frame(), 1) << "nobody dances: he looks ahead";

    // Left of and below the centre pole, not mirrored: the stage is ahead of him and up.
    root.strippersOnStage = 1;
    const Point pole = scene(root).positionOf(Scene::centrePoleId);
    client.moveTo(pole + Point{-100, 100});
    client.scaleX = 1;
    club::show(root, client);
    EXPECT_EQ(clip.child("head")->asClip()->frame(), 1);
    // Mirrored and above the pole, he now faces up and to the left while the stage lies down and
    // to the right, so it is behind him and the head turns to frame 4.
    client.scaleX = -1;
    client.moveTo(pole + Point{-100, -100});
    club::show(root, client);
    EXPECT_EQ(clip.child("head")->asClip()->frame(), 4);
}

TEST_F(Appearance, OnlyThoseOnScreenOutOfTheCabinsAndOutsideConstructionAreDrawn) {
    Character& dancer = someone(Kind::Stripper);
    const auto shownAt = [&](Point onScreen) {
        dancer.moveTo(onScreen - scene(root).position());
        club::show(root, dancer);
        return dancer.visible;
    };
    // The sides allow a margin of 24 beyond a picture 800 wide, so -24 and 824 are drawn and -25
    // and 825 are not. The lower limit falls inside the 600 of height: 579 is the last row drawn.
    EXPECT_TRUE(shownAt({-24, 300}));
    EXPECT_FALSE(shownAt({-25, 300}));
    EXPECT_TRUE(shownAt({824, 300}));
    EXPECT_FALSE(shownAt({825, 300}));
    EXPECT_FALSE(shownAt({400, -25}));
    EXPECT_TRUE(shownAt({400, 579}));
    EXPECT_FALSE(shownAt({400, 580}));

    dancer.action = Action::PrivateDance;
    EXPECT_FALSE(shownAt({400, 300})) << "behind the curtain";
    // The action alone does not hide her: the same private dance is drawn while she is still
    // walking.
    dancer.moving = true;
    EXPECT_TRUE(shownAt({400, 300})) << "on her way to the cabin";
    dancer.action = Action::None;
    // Construction hides her even in the middle of the screen with no action, and she is drawn
    // again as soon as it ends.
    root.constructionOn = true;
    EXPECT_FALSE(shownAt({400, 300}));
    root.constructionOn = false;
    EXPECT_TRUE(shownAt({400, 300}));
}

TEST_F(Appearance, AWalkerRisesOntoTheStageAndStaysUpWhenSheStops) {
    Character& dancer = someone(Kind::Stripper);
    const StepArea& stage = scene(root).stepArea(2);
    ASSERT_EQ(stage.high, -50);
    // The feet have to be inside the step area, because the height to rise to is taken from there.
    dancer.moveTo(stage.position());
    dancer.moving = true;
    advance(root, dancer);
    EXPECT_EQ(dancer.high, -50);
    EXPECT_DOUBLE_EQ(dancer.anims()->y, -50 * 0.32) << "a third of the gap a frame in the club view";
    advance(root, dancer);
    // Each frame covers 0.32 of what is left. The first gives -16, leaving 34; the second adds
    // 10.88 and gives -26.88, so the height nears -50 in ever smaller steps.
    EXPECT_DOUBLE_EQ(dancer.anims()->y, -50 * (1 - 0.68 * 0.68));

    dancer.moving = false;
    const double raised = dancer.anims()->y;
    // The easing runs while she walks. Standing still, she keeps the -26.88 reached so far, and
    // the target of -50 is kept too, neither dropping back to the floor nor climbing on.
    advance(root, dancer);
    EXPECT_EQ(dancer.anims()->y, raised);
    EXPECT_EQ(dancer.high, -50);
}

}  // namespace
}  // namespace velmora::club
