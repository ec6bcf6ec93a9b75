/*
 * Follows clients from the street to their way out: paying, sitting, tipping, drinking, using the
 * toilets, harassing and fighting. The tests put characters in a zone, push needs such as thirst,
 * bladder or energy to an extreme so that the next decision is forced, and run frames until the
 * expected action comes. Outcomes are read from the characters, from the root's record of taken
 * places and from the saved variables. Income is taken as it is checked, so a later check sees new
 * money only.
 */
#include <fmt/core.h>

#include <numeric>

#include "club_floor.h"

namespace velmora::club {
namespace {

using shell::Item;

class Clients : public ClubFloor {
protected:
    void leaveOnlyTable(int kept) {
        // Four empties make a table unusable for newcomers. Tables count from 1, so a kept of 0
        // leaves none.
        for (int table : oneTo(shell::tableCount)) userVars()[key::tableBeers(table)] = table == kept ? 0 : 4;
    }

    Character& barmaidAtBar() {
        Character& barmaid = bring(Kind::Barmaid, Zone::LockerRoom, 10);
        barmaid.actionNext = Action::ServeAtBar;
        // She picks her bar after the order is given, so actionWhat is read afresh on each try.
        EXPECT_TRUE(until([&] { return barmaid.standsIn(behindBar(barmaid.actionWhat)); }, aMinute));
        return barmaid;
    }

    std::pair<Character&, Character&> fighters() {
        leaveOnlyTable(3);
        Character& first = seatedClient();
        Character& second = seatedClient();
        barmaidAtBar();
        first.willFight = second.willFight = true;
        first.energy = 0;
        second.thirst = -1;
        EXPECT_TRUE(comesTo(second, Action::Fight));
        // The one who started the fight comes first, which is the client who was seated second.
        return {second, first};
    }
};

TEST_F(Clients, EachPaysOnceOnCrossingTheDoorAlsoInAUsedSlot) {
    Character& client = slot(clientSlots.front());
    // The second visit takes over the slot while its first client is still seated, so whatever he
    // held must be given back.
    for (int visit : oneTo(2)) {
        spawn(root(), client, Kind::Client);
        frames(2);
        EXPECT_EQ(takeIncome(), 0) << "still in the street, visit " << visit;
        ASSERT_TRUE(until([&] { return client.stadeSit != 0; }, aMinute));
        EXPECT_EQ(takeIncome(), 29);
    }
    // One place fewer than all 32. A seat leaked by the first visit would leave 30.
    EXPECT_EQ(std::accumulate(root().tablePlaces.begin(), root().tablePlaces.end(), 0), 31);
}

TEST_F(Clients, EachComesInTheLookAnnouncedAtTheLastOnesArrivalWithEveryPictureItShows) {
    std::optional<widgets::Look> announced;
    for (const int number : {0, 1, 2}) {
        Character& client = slot(clientSlots[number]);
        spawn(root(), client, Kind::Client);
        frames(2);
        const widgets::Look worn{widgets::Build::Man, client.head, client.clothes, client.skin};
        // The first client has no announcement to be compared with; from then on each is checked
        // against the one made at the arrival before his.
        if (announced) {
            EXPECT_EQ(worn, *announced) << "client " << number;
        }
        const auto& next = scene(root()).nextClient;
        ASSERT_TRUE(next.has_value());
        const auto named = [&](const std::string& name) {
            return std::ranges::count(next->pictures, name, &stage::Picture::name);
        };
        EXPECT_EQ(named(fmt::format("people/man/clothes_{}/thigh", next->look.clothes)), 1);
        EXPECT_EQ(named(fmt::format("people/man/head_{}/smile", next->look.head)), 1);
        announced = next->look;
    }
}

TEST_F(Clients, ANewcomerGetsTheHighestSeatThatIsReallyFree) {
    leaveOnlyTable(2);
    Character& first = seatedClient();
    EXPECT_EQ(first.stadePlace, 4);
    EXPECT_EQ(seatedClient().stadePlace, 3);
    EXPECT_FALSE(scene(root()).table(2).chair(4).visible);

    first.bladder = 0;
    ASSERT_TRUE(comesTo(first, Action::UseToilets));
    EXPECT_TRUE(scene(root()).table(2).chair(4).visible);
    // Takes him out of the club, so that he cannot come back for his chair.
    first.gotoAndStop(Character::emptyFrame);
    EXPECT_EQ(seatedClient().stadePlace, 4);
    EXPECT_EQ(root().tablePlaces[2], 2);
}

TEST_F(Clients, OneWhoFindsNoTableWaitsOnHisFeet) {
    leaveOnlyTable(0);
    Character& client = bring(Kind::Client, Zone::MainFloor);
    frames(100);
    // He keeps the wish to sit, and standing is what tells that he has no seat.
    EXPECT_EQ(client.action, Action::SitAtTable);
    EXPECT_EQ(client.animFrame, Pose::Standing);
}

TEST_F(Clients, TipsGoByTheShowAndCountForTheDancer) {
    seatedClient();
    frames(300);
    EXPECT_EQ(takeIncome(), 0) << "the stage is empty";

    userVars()[key::level(Item::Dancefloor)] = 3;
    Character& stripper = bring(Kind::Stripper, Zone::Stage, 2);
    stripper.actionNext = Action::PoleDance;
    for (int tip : oneTo(3)) {
        ASSERT_TRUE(until([&] { return userVars()[key::safeCash] > 0; }, aMinute));
        // Each tip is 8, taken from the safe as it comes, while the dancer's own figure keeps
        // adding up: 8, 16, 24.
        EXPECT_EQ(takeIncome(), 5 + 2 + 1);
        EXPECT_EQ(userVars()[key::staffStat_income(stripper.row())], 8 * tip);
    }
}

TEST_F(Clients, AThirstyOneLeavesHisEmptyButATableHoldsOnlyFour) {
    barmaidAtBar();
    for (const auto& [before, after] : {std::pair{1, 2}, {4, 4}}) {
        Character& client = seatedClient();
        double& empties = userVars()[key::tableBeers(client.stadeSit)];
        // Set after he has sat down, since a table with four empties would not have been given to
        // him.
        empties = before;
        client.stadeBeer = Drink::Holding;
        client.thirst = -1;
        ASSERT_TRUE(comesTo(client, Action::FetchBottle));
        EXPECT_EQ(empties, after);
        client.gotoAndStop(Character::emptyFrame);
    }
}

TEST_F(Clients, OneServeSellsOneBottleAndEndsTheBarmaidsTurn) {
    for (const auto& [trick, price] : {std::pair{false, 10}, {true, 30}}) {
        Character& barmaid = barmaidAtBar();
        const int bar = barmaid.actionWhat;
        userVars()[key::beersBar(bar)] = 5;
        barmaid.stadeBarTrick = trick;
        Character& client = bring(Kind::Client, beforeBar(bar));
        client.thirst = -1;

        ASSERT_TRUE(until([&] { return client.stadeBeer == Drink::Holding; }, aMinute));
        EXPECT_EQ(takeIncome(), price);
        EXPECT_EQ(userVars()[key::beersBar(bar)], 4);
        EXPECT_EQ(userVars()[key::staffStat_notoriety(barmaid.row())], trick ? 2 : 0);
        EXPECT_TRUE(comesTo(barmaid, Action::None, 20));
        EXPECT_FALSE(root().barOccupied[bar]);
        // Clears her away so that the next round brings a barmaid of its own.
        barmaid.gotoAndStop(Character::emptyFrame);
    }
}

TEST_F(Clients, AnEmptyBarIsGivenUpOn) {
    userVars()[key::beersBar(barmaidAtBar().actionWhat)] = 0;
    Character& client = seatedClient();
    client.thirst = -1;
    ASSERT_TRUE(until([&] { return client.stadeBeer == Drink::Waiting; }, aMinute));
    // He is still waiting after 315 frames and has given up by 320. His thirst is raised again, so
    // he does not turn straight back to the bar.
    frames(315);
    EXPECT_EQ(client.action, Action::FetchBottle);
    frames(5);
    EXPECT_NE(client.action, Action::FetchBottle);
    EXPECT_GT(client.thirst, 19);
}

TEST_F(Clients, OneWhoseTimeIsUpFinishesAtTheUrinalAndThenLeaves) {
    Character& client = seatedClient();
    client.bladder = 15;
    // One frame lets him decide for the urinal before his time runs out. With both set at once,
    // the order of his decisions would be tested instead.
    frames(1);
    client.energy = 0;
    ASSERT_TRUE(comesTo(client, Action::LeaveByEntrance));
    EXPECT_THAT(client.bladder, ::testing::Gt(99));
    EXPECT_THAT(root().urinalUsed.members, ::testing::Each(false));
    EXPECT_TRUE(leaves(client));
}

TEST_F(Clients, WaitingForAUrinalEndsInAPuddleWhichDisgustsTheNext) {
    root().urinalUsed.members.fill(true);
    // The puddle count stands at its maximum, so the new puddle fills the last entry and the count
    // starts over at 1.
    userVars()[key::piss_nb] = shell::puddleCount;
    Character& unlucky = bring(Kind::Client, Zone::Toilets);
    unlucky.bladder = -9;
    ASSERT_TRUE(until([&] { return root().pissOnFloor == 1; }, aMinute));
    EXPECT_EQ(userVars()[key::pissZone(shell::puddleCount)], zoneNumber(Zone::Toilets));
    EXPECT_EQ(userVars()[key::piss_nb], 1);

    Character& next = bring(Kind::Client, Zone::Toilets);
    next.bladder = 15;
    EXPECT_TRUE(comesTo(next, Action::LeaveByEntrance, 50));
}

TEST_F(Clients, AFightLeftAloneKnocksOutWhoeverStartedIt) {
    const auto [aggressor, defender] = fighters();
    // Both have given up their seats by the time the fight begins.
    EXPECT_EQ(root().tablePlaces[3], shell::seatsPerTable);
    frames(2);
    EXPECT_THAT(root().barOccupied.members, ::testing::Each(false)) << "the barmaid has stopped";

    ASSERT_TRUE(comesTo(aggressor, Action::KnockedOut));
    const stage::Point fell = aggressor.position();
    EXPECT_TRUE(leaves(aggressor));
    // He disappears from the spot where he fell instead of walking to a door.
    EXPECT_EQ(aggressor.position(), fell);
    EXPECT_TRUE(leaves(defender));
}

TEST_F(Clients, ABouncerEndsAFightWithOneBlow) {
    const auto [aggressor, defender] = fighters();
    bring(Kind::Bouncer, Zone::Entrance, 5).distracted = 0;
    // The blow hits the defender here, whereas a fight left alone ends with the aggressor on the
    // floor.
    ASSERT_TRUE(comesTo(defender, Action::KnockedOut, aMinute / 2));
    EXPECT_TRUE(comesTo(aggressor, Action::LeaveByEntrance, 10));
    EXPECT_FALSE(root().fightInClub);
}

TEST_F(Clients, AHarasserHoldsTheDancerUntilHeIsSlapped) {
    Character& client = seatedClient();
    client.willArass = 2;
    Character& stripper = bring(Kind::Stripper, Zone::MainFloor, 10);
    stripper.actionNext = Action::Flirt;
    ASSERT_TRUE(comesTo(client, Action::Harass));
    // Long enough to show that the harassment does not wear off by itself and that she is kept
    // from heading for the stage.
    frames(400);
    EXPECT_TRUE(client.arrassing);
    EXPECT_NE(stripper.zoneGo, Zone::Stage);

    ASSERT_TRUE(carriesOut(bring(Kind::Bouncer, Zone::Entrance), Action::StopHarasser));
    frames(50);
    EXPECT_EQ(client.animFrame, Pose::Hurt);
    EXPECT_TRUE(leaves(client));
    EXPECT_TRUE(until([&] { return stripper.dancing; }, aMinute));
}

}  // namespace
}  // namespace velmora::club
