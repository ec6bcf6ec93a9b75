/*
 * Follows the loose things on the club's floor: a star nobody presses, bottles and puddles placed
 * from userVars, and the seated clients held by a dancer's choice of table. The fixture enters the
 * club in its constructor, so a test body starts with a running scene and writes to userVars, root
 * and the scene's characters directly. The first two tests then let game.frames carry the changes
 * through, while the last calls stallGuys and reads the timers with no frame in between.
 */
#include "club/effects/effects.h"

#include <gmock/gmock.h>

#include "club/characters/behaviours.h"
#include "club/characters/cast.h"
#include "club/characters/character.h"
#include "club/overlay/feedback.h"
#include "club/scene/scene.h"
#include "stage/stage.h"
#include "support/running_club.h"

// What the club scatters over its floor: stars to pick up, empties, bottles and puddles from the record.
namespace velmora::club {
namespace {

using shell::Panel;
using shell::SceneId;
using stage::Point;

class Effects : public testing::RunningClub {
protected:
    Effects() { enter(); }

    stage::Node& node(const std::string& path) { return *game.game().find(path).node; }
    int frameOf(const std::string& path) { return node(path).asClip()->frame(); }
    // Subtracting the scene's position turns a screen point into a scene point: with the scene at
    // -100, 50 the result is 500, 250.
    Point middleOfScreen() const { return Point{400, 300} - scene(root).position(); }
};

TEST_F(Effects, AStarThatNobodyPressesFadesAwayAndWaitsWhileConstructionIsOpen) {
    starsGo(root, middleOfScreen(), 1);
    game.frames(20);
    stage::Node& star = node("cnt.star_1");
    root.display.input().move(star.toStage());
    game.frames(5);
    EXPECT_EQ(frameOf("cnt.star_1"), 2) << "passing over a star does not pick it up";

    show(Panel::Construction);
    const Point resting = star.position();
    EXPECT_FALSE(star.visible);
    // Longer than the star's whole life of 300 frames, so a star that went on ageing would be gone
    // by now.
    game.frames(400);
    EXPECT_EQ(frameOf("cnt.star_1"), 2) << "it does not age while the club is being built";
    EXPECT_EQ(star.position(), resting);

    // Some fifty frames of its 300 were spent before construction and on coming back from it.
    show(Panel::Hud);
    // About 50 frames spent plus 240 makes 290, just short of 300; the next 60 carry it past the
    // end.
    game.frames(240);
    EXPECT_EQ(frameOf("cnt.star_1"), 2);
    game.frames(60);
    EXPECT_EQ(frameOf("cnt.star_1"), 1);
    EXPECT_FALSE(star.visible);
    EXPECT_EQ(userVars[key::starsCollected], 0);
}

TEST_F(Effects, MessBeyondTheClubIsBroughtBackToItsRoomAndTablesShowTheirEmpties) {
    // Bottle 1 must end in zone 2 although zone 5 is recorded; puddle 2 keeps its zone 3 and only
    // its position is pulled in.
    userVars[key::bottleZone(1)] = 5;
    userVars[key::bottleX(1)] = 1e6;
    userVars[key::bottleY(1)] = 0;
    userVars[key::pissZone(2)] = 3;
    userVars[key::pissX(2)] = 0;
    userVars[key::pissY(2)] = -1e6;
    userVars[key::bottleZone(3)] = 0;
    userVars[key::tableBeers(3)] = 4;
    // One count too high and one below zero: they come back as 4 and 0.
    root.tablePlaces[3] = 5;
    root.tablePlaces[4] = -1;
    game.frames(2);

    const Point floor = scene(root).zone(2).position();
    const Point bottle{userVars[key::bottleX(1)], userVars[key::bottleY(1)]};
    EXPECT_EQ(userVars[key::bottleZone(1)], 2);
    EXPECT_LE(std::abs(bottle.x - floor.x), 125);
    EXPECT_LE(std::abs(bottle.y - floor.y), 63);
    EXPECT_EQ(scene(root).bottle(1).frame(), 2);
    EXPECT_EQ(scene(root).bottle(1).position(), bottle);

    const Point toilets = scene(root).zone(3).position();
    EXPECT_EQ(userVars[key::pissZone(2)], 3);
    EXPECT_LE(std::abs(userVars[key::pissX(2)] - toilets.x), 125);
    EXPECT_LE(std::abs(userVars[key::pissY(2)] - toilets.y), 63);
    EXPECT_EQ(scene(root).puddle(2).frame(), 2);

    EXPECT_EQ(scene(root).bottle(3).frame(), 1);
    // The frame is one more than the number of empties, so 4 beers show frame 5.
    EXPECT_EQ(scene(root).table(3).frame(), 5);
    EXPECT_EQ(root.tablePlaces[3], 4);
    EXPECT_EQ(root.tablePlaces[4], 0);
}

TEST_F(Effects, ADancerWhoPicksATableHoldsOnlyTheMenSeatedThereWithoutShakingTheView) {
    root.pausedd = true;
    // The three men differ from each other only in table and in zone; Zone::None marks one still
    // on his way.
    const auto client = [&](int slot, SceneId table, bool walking) -> Character& {
        Character& man = scene(root).character(slot);
        spawn(root, man, Kind::Client);
        man.action = Action::SitAtTable;
        man.actionTarget = table;
        man.actionTimer = 5;
        man.currentZone = walking ? Zone::None : Zone::MainFloor;
        return man;
    };
    Character& seated = client(29, Scene::tableId(2), false);
    Character& coming = client(28, Scene::tableId(2), true);
    Character& elsewhere = client(27, Scene::tableId(3), false);
    root.shake = 0;
    stallGuys(root, Scene::tableId(2));
    EXPECT_EQ(seated.actionTimer, shell::seconds(20));
    EXPECT_EQ(coming.actionTimer, 5);
    EXPECT_EQ(elsewhere.actionTimer, 5);
    EXPECT_EQ(root.shake, 0);
}

}  // namespace
}  // namespace velmora::club
