/*
 * Checks the club's floor plan and its scene against each other. The plan tests need no game: they
 * load the plan from the assets and intersect the legs of each route with the walls, counters and
 * stage edges. The scene tests build a Scene at a chosen item level, then look at its pictures,
 * its sparkles and the order in which its children are drawn. That order decides who stands in
 * front of what, so it is compared by child index.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>

#include "club/characters/routes.h"
#include "club/scene/pictures.h"
#include "club/scene/plan.h"
#include "club/scene/scene.h"
#include "support/paths.h"
#include "support/test_game.h"

namespace velmora::club {
namespace {

using shell::SceneId;
using stage::Point;

// Its sign tells on which side of the line from a to b the point c lies, and 0 means on the line.
// From (0, 0) to (2, 0), the point (1, 1) gives 2 and (1, -1) gives -2.
double cross(Point a, Point b, Point c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Whether two segments cross, touching aside.
bool crosses(const Plan::Line& walk, const Plan::Line& wall) {
    constexpr double touch = 1e-6;
    // Two segments cross when the ends of each lie on opposite sides of the other, which makes
    // both products negative. An end that lies on the other line gives a product of 0, and the
    // small margin keeps rounding from turning such a touch into a crossing.
    const double a = cross(wall.from, wall.to, walk.from);
    const double b = cross(wall.from, wall.to, walk.to);
    const double c = cross(walk.from, walk.to, wall.from);
    const double d = cross(walk.from, walk.to, wall.to);
    return a * b < -touch && c * d < -touch;
}

Plan::Line gridLine(double u0, double v0, double u1, double v1) {
    return {fromGrid(u0, v0), fromGrid(u1, v1)};
}

/// What nobody walks through: the walls, the two counters, and the stage's edge but for its stairs.
std::vector<std::pair<std::string, Plan::Line>> obstaclesOf(const Plan& plan) {
    std::vector<std::pair<std::string, Plan::Line>> obstacles;
    for (const Plan::Line& wall : plan.walls) obstacles.emplace_back("a wall", wall);
    for (const char* counter : {"bar_1", "bar_2"}) {
        const auto& corners = plan.boxes.at(counter).corners;
        for (std::size_t side = 0; side < corners.size(); ++side) {
            // The remainder closes the outline: with four corners, the last side runs from corner
            // 3 back to corner 0.
            obstacles.emplace_back(counter, Plan::Line{corners[side], corners[(side + 1) % corners.size()]});
        }
    }
    // The side at 25 is given in two pieces, 36 to 36.4 and 37.9 to 38. The gap between them is
    // where the stairs let people through.
    for (const Plan::Line& edge : {gridLine(25, 36, 25, 36.4), gridLine(25, 37.9, 25, 38),
                                   gridLine(25, 38, 32, 38), gridLine(32, 36, 32, 38)}) {
        obstacles.emplace_back("the stage's edge", edge);
    }
    return obstacles;
}

std::vector<Point> cornersAndMiddle(const Plan::Patch& patch) {
    std::vector<Point> points = patch.corners;
    points.push_back(patch.centre);
    return points;
}

TEST(ClubPlan, NoLegOfAnyRouteCrossesAWallACounterOrTheStage) {
    const Plan plan = Plan::load(testing::assetsDir());
    const auto obstacles = obstaclesOf(plan);
    int legs = 0;
    for (int from : oneTo(zoneCount)) {
        for (int to : oneTo(zoneCount)) {
            const Route& route = routeBetween(static_cast<Zone>(from), static_cast<Zone>(to));
            // A route's first leg starts in the zone itself, so the stops are read from index 1
            // on, up to the empty entry that ends the route.
            std::string previous = SceneId::zone(from).name();
            for (int stop = 1; route[stop]; ++stop) {
                const std::string next = route[stop].name();
                ++legs;
                // People may stand anywhere in an area, so a leg is tried from every corner and
                // the middle to every corner and the middle: 25 segments between two areas of four
                // corners.
                for (Point start : cornersAndMiddle(plan.areas.at(previous))) {
                    for (Point end : cornersAndMiddle(plan.areas.at(next))) {
                        for (const auto& [what, line] : obstacles) {
                            EXPECT_FALSE(crosses({start, end}, line))
                                << "zone " << from << " to " << to << ": " << previous << " to " << next
                                << " from " << start.x << ", " << start.y << " to " << end.x << ", " << end.y
                                << " crosses " << what;
                        }
                    }
                }
                previous = next;
            }
        }
    }
    // Each ordered pair of different zones needs at least one leg. Without this count the test
    // would pass on empty routes, having checked nothing.
    EXPECT_GT(legs, zoneCount * (zoneCount - 1));
}

TEST(ClubPlan, ASegmentThroughAWallCrossesItAndOneAlongsideDoesNot) {
    // Guards the helper that the route test relies on, since a crosses() that always said no would
    // let every route pass. The last walk runs across the wall's direction but beyond its end at
    // 45.
    const Plan::Line wall = gridLine(13, 38, 13, 45);
    EXPECT_TRUE(crosses(gridLine(12, 40, 14, 40), wall));
    EXPECT_FALSE(crosses(gridLine(14, 38, 14, 45), wall));
    EXPECT_FALSE(crosses(gridLine(12, 46, 14, 46), wall));
}

/// A club scene built outside the club, as the docs' sheets build it.
struct ClubScene : ::testing::Test {
    testing::TestGame game;
    GameRoot& root = game.root();

    // The levels are written before the scene is made, because its pieces take their level from
    // there as they are built. The scene is added as "cnt", so a caller that builds another one
    // has to remove the first.
    Scene& build(int level) {
        for (const shell::Item item : shell::allItems) root.userVars[key::level(item)] = level;
        return root.add<Scene>("cnt", root);
    }
};

TEST_F(ClubScene, EveryPieceHasAPictureForEachLevelThatShowsIt) {
    for (int level : oneTo(shell::topItemLevel)) {
        const Scene& scene = build(level);
        for (const Furniture* piece : scene.furniture()) {
            EXPECT_EQ(piece->level(), level) << piece->name();
            EXPECT_FALSE(piece->child("boxx_1")->bounds().empty()) << piece->name() << " at level " << level;
        }
        root.remove(*root.child("cnt"));
    }
}

TEST_F(ClubScene, EachLevelOfAnItemIsAnotherPicture) {
    for (const shell::Item item : shell::allItems) {
        // A set keeps equal file names once, so two levels that shared a picture would leave fewer
        // than 3.
        std::set<std::string> files;
        for (int level : oneTo(shell::topItemLevel))
            files.insert(itemPicture(root.art, item, level).file.string());
        EXPECT_EQ(files.size(), 3U) << shell::itemNames[static_cast<int>(item)];
    }
}

TEST_F(ClubScene, AMissingPictureIsAnError) {
    EXPECT_ANY_THROW(clubPicture(root.art, "no_such_thing"));
}

TEST_F(ClubScene, APieceSparklesOnceWhenItGoesUpALevel) {
    Scene& scene = build(1);
    Furniture& safe = scene.furnitureOf(shell::Item::Safe);
    EXPECT_FALSE(safe.shine().showing()) << "the level that the club opens with";

    safe.showLevel(2);
    game.frames(1);
    EXPECT_TRUE(safe.shine().showing());
    EXPECT_TRUE(safe.shine().visible);
    EXPECT_TRUE(game.until([&] { return !safe.shine().showing(); }, 30));
    EXPECT_FALSE(safe.shine().visible);

    // The first call repeats the level that is already shown and the second goes below it; neither
    // is a rise, so the sparkle stays off.
    safe.showLevel(2);
    safe.showLevel(1);
    game.frames(1);
    EXPECT_FALSE(safe.shine().showing()) << "the same level again, or a lower one";
}

/// Somebody standing at a place of the club, and what must be drawn behind and in front of them.
struct Standing {
    const char* where;
    Point at;
    const char* behind;
    const char* inFront;
};

// Throws if the plan has no area of that name, so a misspelt case stops the test and does not
// stand at some default point.
Point areaOf(const Plan& plan, const std::string& name) {
    return plan.areas.at(name).centre;
}

TEST_F(ClubScene, PeopleAreDrawnInFrontOfWhatTheyStandBeforeAndBehindTheRest) {
    const Plan plan = Plan::load(testing::assetsDir());
    Scene& scene = build(1);
    // The table's own piece, ob_5, tells its seats apart: it must be drawn in front of somebody on
    // the far seat and behind somebody on the near one.
    const Point table5 = scene.positionOf(Scene::tableId(5));
    const std::vector<Standing> cases{
        {"behind the first bar", areaOf(plan, "zone_10"), "bar_1_3", "bar_1"},
        {"at the first bar", areaOf(plan, "zone_8"), "bar_1", "ob_7"},
        {"at the second bar", areaOf(plan, "zone_9"), "ob_6", "bar_2"},
        {"behind the second bar", areaOf(plan, "zone_11"), "bar_2", "wall_11"},
        {"on the stage", areaOf(plan, "zone_12"), "dancefloor", "ob_2"},
        {"at the turntables", scene.positionOf({SceneId::SpinZone}), "trophies", "ob_16"},
        {"in the middle of the floor", areaOf(plan, "zone_2"), "ob_4", "ob_8"},
        {"on a far seat", table5 + seatOffsets[1], "bar_1", "ob_5"},
        {"on a near seat", table5 + seatOffsets[3], "ob_5", "wall_12"},
        {"in the toilets", areaOf(plan, "zone_3"), "ob_11", "wall_10"},
        {"in the locker room", areaOf(plan, "zone_4"), "locker_5", "wall_7"},
        {"in the office", areaOf(plan, "zone_5"), "office", "wall_3"},
        {"by the cabins", areaOf(plan, "zone_6"), "cabin_2", "wall_2"},
        {"at the door", areaOf(plan, "zone_1"), "facade", "depth_1"},
    };
    for (const Standing& standing : cases) {
        // Each stays, as the characters do, who are never taken out of the scene.
        auto& walker = scene.add<Marker>(standing.where, standing.at);
        // Starts at 0 for each walker, so that none takes over the depth of the one before.
        int lastDepth = 0;
        scene.stack(walker, lastDepth);
        const int index = scene.indexOf(walker);
        EXPECT_GT(index, scene.indexOf(*scene.child(standing.behind))) << standing.where;
        EXPECT_LT(index, scene.indexOf(*scene.child(standing.inFront))) << standing.where;
    }
}

}  // namespace
}  // namespace velmora::club
