/*
 * Plays out the visits of the celebrity, the DJ and the officer, a police raid, and the remarks
 * the boss makes unprompted. A test puts a visitor into a numbered slot with invite(), or sets
 * people up through bring(), and then runs frames until a line, an action or a departure shows.
 * The dialogue line, the music, the camera and the tip timers are shared through the game root, so
 * several tests check who gives way to whom.
 */
#include "club/overlay/feedback.h"
#include "club_floor.h"

namespace velmora::club {
namespace {

using shell::Track;
using texts::Line;

class Guests : public ClubFloor {
protected:
    Character& invite(int number, Kind kind) {
        spawn(root(), slot(number), kind);
        return slot(number);
    }

    [[nodiscard]] bool says(Line line, int most = aMinute) {
        return until([&] { return root().dialOn == line; }, most);
    }
};

TEST_F(Guests, TheCelebritysStoryRunsThroughItsFiveConversations) {
    // Each visit starts at an odd event count and leaves it one higher, so 1, 3, 5 and 7 end as 2,
    // 4, 6 and 8. The visit that starts at 3 holds two conversations with a dance between them,
    // which is how four visits make five conversations.
    for (const auto& [count, opening] : {std::pair{1, Line::FirstVisit1},
                                         {3, Line::SecondVisit1},
                                         {5, Line::Farewell1},
                                         {7, Line::Return1}}) {
        userVars()[key::doruvEvents] = count;
        Character& celebrity = invite(celebritySlot, Kind::Celebrity);
        ASSERT_TRUE(says(opening)) << count;
        EXPECT_TRUE(celebrity.standsIn(Zone::Office));
        hearOut();
        if (count == 3) {
            ASSERT_TRUE(until([&] { return celebrity.dancing; }, aMinute));
            EXPECT_THAT(celebrity.clothes, ::testing::AnyOf(51, 52));
            ASSERT_TRUE(says(Line::ThirdVisit1));
            hearOut();
        }
        ASSERT_TRUE(leaves(celebrity));
        EXPECT_EQ(userVars()[key::doruvEvents], count + 1);
    }
}

TEST_F(Guests, TheCelebrityWaitsForATipToBeReadBeforeSheSpeaks) {
    userVars()[key::doruvEvents] = 1;
    Character& celebrity = invite(celebritySlot, Kind::Celebrity);
    dialGo(root(), Line::TipBillDue);
    ASSERT_TRUE(until([&] { return celebrity.standsIn(Zone::Office); }, aMinute));
    // She already stands in the office, so these frames show that the open tip holds her back and
    // not the walk.
    frames(60);
    EXPECT_EQ(root().dialOn, Line::TipBillDue);
    EXPECT_EQ(userVars()[key::doruvEvents], 1);
    root().dialOn = Line::None;
    EXPECT_TRUE(says(Line::FirstVisit1));
}

TEST_F(Guests, InvitingTheCelebrityAgainFreesHerPole) {
    Character& celebrity = invite(celebritySlot, Kind::Celebrity);
    ASSERT_TRUE(until([&] { return celebrity.dancing; }, aMinute));
    // Spawns over her in mid-dance, so she gets no chance to finish the dance and give the pole
    // back herself.
    invite(celebritySlot, Kind::Celebrity);
    EXPECT_THAT(root().poleTaken.members, ::testing::Each(false));
}

TEST_F(Guests, TheDjPlaysHisWholeSetAndLeavesTheCameraAloneForThePolice) {
    Character& dj = invite(djSlot, Kind::Dj);
    ASSERT_TRUE(until([&] { return root().music == Track::Dj; }, aMinute));

    userVars().setFlag(key::tuto(14), false);
    // Only the officer's own rule is wanted here, not the tutorial's notice about him.
    root().lockCode = shell::Block::TutorialLauncher;
    Character& officer = invite(officerSlot, Kind::Officer);
    frames(10);
    EXPECT_EQ(root().camWhat, officer.id());
    EXPECT_EQ(root().music, Track::Police);
    // Emptying his slot by hand ends the visit at once; the DJ's track has to be back by the check
    // below.
    officer.gotoAndStop(Character::emptyFrame);
    userVars().setFlag(key::tuto(14), true);

    // The set must still be on after these frames and end within 20 more. With the 10 frames
    // above, that holds it to roughly 2240 to 2260 frames from the start of the music.
    frames(2230);
    EXPECT_EQ(dj.action, Action::DjSet);
    EXPECT_EQ(root().music, Track::Dj);
    EXPECT_TRUE(comesTo(dj, Action::LeaveByEntrance, 20));
}

TEST_F(Guests, TheOfficerFindsTheBossAndNoTipTalksOverHim) {
    slot(bossSlot).waitFor(1e6);
    invite(officerSlot, Kind::Officer);
    ASSERT_TRUE(says(Line::OfficerDemand));

    userVars()[key::bills(shell::Bill::Taxes)] = 300;
    root().duvodTipTimer = 0;
    frames(20);
    EXPECT_EQ(root().dialOn, Line::OfficerDemand);
    root().dialOn = Line::None;
    EXPECT_TRUE(says(Line::TipBillDue, 1));
}

TEST_F(Guests, TheOfficerTakesTheFirstDancerWhoStillWorksHere) {
    Character& fired = bring(Kind::Stripper, Zone::Stage);
    Character& stripper = bring(Kind::Stripper, Zone::Stage, 3);
    Character& officer = bring(Kind::Officer, Zone::Office);
    // The fired dancer has the lower slot, c_2, and is still on the floor, so a search by slot
    // alone would pick her. The officer has to end up with c_3.
    fireEmployee(root(), fired.row());
    officer.start(Action::ClaimDancer);
    frames(1);
    EXPECT_EQ(game().find("cnt.c_16.actionWhat").text(), "c_3");

    ASSERT_TRUE(leaves(officer));
    EXPECT_EQ(takeIncome(), 30);
    EXPECT_NE(stripper.action, Action::PrivateDance);
}

TEST_F(Guests, ARaidTakesTheWomenOutByTheEntranceWhateverTheyWear) {
    Character& undressed = bring(Kind::Stripper, Zone::StaffDoor);
    undressed.stadeSuit = false;
    Character& spent = bring(Kind::Barmaid, Zone::BehindBar1);
    spent.energy = 3;
    Character& bouncer = bring(Kind::Bouncer, Zone::MainFloor);
    userVars()[key::notoriety] = 50;

    girlsGoWithPolice(root());
    EXPECT_EQ(userVars()[key::notoriety], 0);
    for (const Character* woman : {&undressed, &spent}) {
        ASSERT_TRUE(leaves(*woman));
        // Read after she has gone: the emptied slot still holds the last zone she was in.
        EXPECT_EQ(woman->zoneIn, Zone::Entrance);
        EXPECT_EQ(userVars()[key::staffBreak(woman->row())], 1800);
    }
    // Nobody was brought in for row 8, so this checks that the raid also reaches rows without a
    // person on the floor, with at least twice the break of the women led out.
    EXPECT_GE(userVars()[key::staffBreak({shell::StaffType::Stripper, 8})], 3600);
    EXPECT_TRUE(bouncer.idle());
}

TEST_F(Guests, InHisOfficeTheBossRemindsOfTheBillsPaidThereButNotOfTheOfficers) {
    Character& boss = slot(bossSlot);
    // The three zone fields and the position have to agree, as in bring(), or he would count as
    // being in one place while standing in another.
    boss.zoneIn = boss.zoneGo = boss.currentZone = Zone::Office;
    boss.moveTo(scene(root()).positionOf(idOf(Zone::Office)));
    boss.waitFor(1e6);
    userVars()[key::bills(shell::Bill::Police)] = 200;
    root().duvodTipTimer = 0;
    frames(40);
    EXPECT_EQ(root().dialOn, Line::None) << "the officer's bill is settled with him, not in the office";

    userVars()[key::bills(shell::Bill::Staff)] = 12;
    EXPECT_TRUE(says(Line::TipBillDue, 1));
}

TEST_F(Guests, TheBossTellsHisJokesInTurnAtTheStaffDoor) {
    Character& boss = slot(bossSlot);
    // The counter names the next joke and wraps round: 9 tells Joke9, and the turn after it starts
    // again at Joke1.
    userVars()[key::duvodJokes] = 9;
    ASSERT_TRUE(until([&] { return boss.goTo(Zone::StaffDoor); }, aMinute));
    for (const Line joke : {Line::Joke9, Line::Joke1}) {
        boss.waitFor(1e6);
        root().duvodTipTimer = root().duvodTipTimerOf[shell::tipCount] = 0;
        EXPECT_TRUE(says(joke, 1));
        hearOut();
        frames(5);
        EXPECT_EQ(root().dialOn, Line::None);
    }
}

}  // namespace
}  // namespace velmora::club
