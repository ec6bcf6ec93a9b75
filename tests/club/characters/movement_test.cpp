/*
 * Checks the route table for each pair of zones, then follows a single bouncer to see how a walk
 * takes a new destination, a forbidden zone and being selected.
 */
#include "club_floor.h"

namespace velmora::club {
namespace {

TEST(Routes, JoinEveryPairOfZonesAndEndAtTheDestination) {
    for (int from : oneTo(zoneCount)) {
        for (int to : oneTo(zoneCount)) {
            const Route& route = routeBetween(static_cast<Zone>(from), static_cast<Zone>(to));
            // find() gives 0 for a zone that is not on the route, and otherwise its place counted
            // from 1. From a zone to itself last is 0, so the second check looks at route[1] and
            // demands an empty route.
            const int last = route.find(SceneId::zone(to));
            EXPECT_EQ(last != 0, from != to) << from << " to " << to;
            EXPECT_FALSE(route[last + 1]) << from << " to " << to;
        }
    }
}

using Movement = ClubFloor;

TEST_F(Movement, AWalkerWantedElsewhereTurnsOffAtTheStopAhead) {
    Character& bouncer = bring(Kind::Bouncer, Zone::Entrance);
    bouncer.goTo(Zone::Toilets);
    ASSERT_TRUE(until([&] { return bouncer.moveTarget == SceneId::waypoint(2); }, aMinute));

    bouncer.goTo(Zone::BeforeBar1);
    frames(1);
    EXPECT_EQ(bouncer.zoneGo, Zone::BeforeBar1);
    EXPECT_EQ(bouncer.moveTarget, SceneId::waypoint(2));
    // The stop ahead is kept and the new destination is written into the path behind it, so he
    // changes course at waypoint 2 and not between stops.
    EXPECT_EQ(game().find("cnt.c_8.path_3").text(), "zone_8");
    EXPECT_TRUE(until([&] { return bouncer.standsIn(Zone::BeforeBar1); }, aMinute));
}

TEST_F(Movement, AForbiddenZoneIsNoDestinationAtRestOrOnTheWay) {
    Character& bouncer = bring(Kind::Bouncer, Zone::MainFloor);
    bouncer.goTo(Zone::LockerRoom);
    for (int frame = 0; frame < aMinute; ++frame) {
        frames(1);
        ASSERT_NE(bouncer.zoneGo, Zone::Stage);
        // Asked again after each frame, so the refusal is tested both while he walks and once he
        // has arrived.
        bouncer.goTo(Zone::Stage);
    }
}

TEST_F(Movement, TheSelectedCharacterWalksItsRouteAtHalfSpeed) {
    Character& bouncer = bring(Kind::Bouncer, Zone::MainFloor);
    const auto speed = [&] { return std::abs(bouncer.speedX) + std::abs(bouncer.speedY); };
    bouncer.goTo(Zone::StaffDoor);
    frames(3);
    EXPECT_DOUBLE_EQ(speed(), 5);
    root().persoOn = bouncer.slot();
    frames(1);
    EXPECT_DOUBLE_EQ(speed(), 2.5);
}

}  // namespace
}  // namespace velmora::club
