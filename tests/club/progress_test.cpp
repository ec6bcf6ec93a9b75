/*
 * Checks what moves slowly in the club: wages, promotions, notoriety and the clients it brings,
 * the music, and the lists of people to hire. What should already hold on arrival, such as staff
 * or the club's value, is written before enter; timers are run down by hand afterwards, so a few
 * frames replace a long wait. Results that vary from run to run are gathered over many rounds and
 * checked as a range or a set.
 */
#include <gmock/gmock.h>

#include <set>

#include "club/overlay/feedback.h"
#include "club/rules/census.h"
#include "club/scene/scene.h"
#include "support/running_club.h"

namespace velmora::club {
namespace {

using shell::Bill;
using shell::Item;
using shell::Panel;
using shell::Row;
using shell::StaffType;
using shell::Track;
using texts::Line;

struct ClubProgress : testing::RunningClub {
    // Writes the press into the button by its path, so no pointer is involved; the frame that
    // follows lets the dialogue act on it.
    void closeDialogue() {
        game.game().find("interr.dial.mc_1.allVars.act").write(2);
        game.frames(1);
    }
};

TEST_F(ClubProgress, SalariesAreSummedEverySecondAndChargedOncePerPeriod) {
    const Row star{StaffType::Stripper, 4};
    const Row busboy{StaffType::Busboy, 2};
    for (const auto& [row, level] : {std::pair{star, 3}, {Row{StaffType::Barmaid, 1}, 3}, {busboy, 10}}) {
        userVars.setFlag(key::staff(row), true);
        userVars[key::staffLvl(row)] = level;
    }
    // This bouncer has a high level but is not employed, so he must add nothing to the bill and
    // receive nothing.
    userVars[key::staffLvl(Row{StaffType::Bouncer, 1})] = 10;
    enter();
    EXPECT_EQ(userVars[key::costBillStaff], 42 + 42 + 450);

    const double paid = userVars[key::staffStat_salary(busboy)];
    // Almost run out, so the period ends once within the next 20 frames: one warning, and one bill
    // of 42 + 42 + 450 = 534.
    userVars[key::billsTimer(Bill::Staff)] = 1;
    game.frames(20);
    EXPECT_EQ(userVars[key::staffStat_salary(busboy)], paid + 450);
    EXPECT_EQ(userVars[key::staffStat_salary(Row{StaffType::Bouncer, 1})], 0);
    EXPECT_EQ(userVars[key::bills(Bill::Staff)], 534);
    EXPECT_EQ(userVars[key::billsWarnings(Bill::Staff)], 1);
    EXPECT_EQ(userVars[key::billsTimer(Bill::Staff)], shell::minutes(20));
}

TEST_F(ClubProgress, ARankThatPassesTwoGatesAnnouncesTheHigherPromotionFirst) {
    for (int promotion : oneTo(shell::promotionCount)) userVars.setFlag(key::promo(promotion), false);
    userVars[key::clubValue] = 40000;
    userVars[key::cash] = 10;
    enter();
    // The test rests on this rank: it opens promotions 1 and 2 together but not yet 3.
    ASSERT_EQ(root.rank, 15);

    EXPECT_EQ(panel(root), Panel::Promotions);
    EXPECT_EQ(root.dialOn, Line::PromotionAvailable);
    EXPECT_TRUE(userVars.isOn(key::promo(2)));
    EXPECT_TRUE(userVars.isOff(key::promo(1)));
    // The tutorial's first promotion must be affordable whatever was spent before.
    EXPECT_EQ(userVars[key::cash], root.cost.marketingAds[1]);

    closePanel(root);
    game.frames(40);
    // Closing the panel is not enough; the second announcement waits until the dialogue has gone
    // as well.
    EXPECT_TRUE(userVars.isOff(key::promo(1))) << "announced over the line that is showing";
    closeDialogue();
    ASSERT_TRUE(game.until([&] { return userVars.isOn(key::promo(1)); }, 40));
    EXPECT_EQ(root.dialOn, Line::PromotionAvailable);
    // The second announcement only speaks, whereas the first also opened the promotions panel.
    EXPECT_EQ(panel(root), Panel::Hud);
    EXPECT_TRUE(userVars.isOff(key::promo(3)));
}

TEST_F(ClubProgress, TheFurnitureHoldsNotorietyUpAndNotorietyBringsTheClients) {
    userVars[key::level(Item::Facade)] = 2;
    enter();
    userVars[key::notorietyTimer] = 0;
    // Starts a little above the floor of 6.74. Losing 0.032 a frame, it drops below after 9
    // frames, well inside the 20 allowed.
    userVars[key::notoriety] = 7;
    constexpr double floor = 6.25 + 0.49;
    ASSERT_TRUE(game.until([&] { return userVars[key::notoriety] < floor; }, 20));
    double last = userVars[key::notoriety];
    ASSERT_TRUE(game.until([&] { return std::exchange(last, userVars[key::notoriety]) < last; }, 20));
    // Lifted to the floor by the check, then one frame's decay.
    EXPECT_NEAR(userVars[key::notoriety], floor - 0.02 * 1.6, 1e-9);
    EXPECT_EQ(root.clubUpgradesPerc, 13);

    for (const auto& [notoriety, reach] : {std::pair{0.0, 2}, {16.0, 2}, {20.0, 3}, {30.0, 5}, {100.0, 8}}) {
        userVars[key::notoriety] = notoriety;
        // Called directly with no frame in between, so the notoriety just written has not decayed
        // when it is read.
        checkClientsReach(root);
        EXPECT_EQ(root.clientsReach, reach) << notoriety;
    }
    // Notoriety is still 100 from the last round, so the zero comes from the unfinished lesson
    // alone.
    userVars.setFlag(key::tuto(2), false);
    checkClientsReach(root);
    EXPECT_EQ(root.clientsReach, 0);
}

TEST_F(ClubProgress, TheMusicNeverReturnsToOneOfTheLastThreeTracksAndThePartyEndsInSilence) {
    enter();
    std::vector<Track> played;
    for (int run = 0; run < 60; ++run) {
        root.musicTimer = 0;
        game.frames(20);
        // A round that brings no new track adds nothing, hence the demand below for more than 20
        // entries before the order is judged.
        if (played.empty() || root.music != played.back()) played.push_back(root.music);
    }
    ASSERT_GT(played.size(), 20U);
    for (std::size_t at = 0; at < played.size(); ++at) {
        EXPECT_GE(played[at], Track::Street);
        EXPECT_LE(played[at], Track::LastInRotation);
        // The index is unsigned, so at - 3 would wrap round for the first three tracks; they are
        // compared from 0. Track 5 is compared with 2, 3 and 4.
        for (std::size_t before = at >= 3 ? at - 3 : 0; before < at; ++before) {
            EXPECT_NE(played[at], played[before]) << "track " << at;
        }
    }

    root.music = Track::Party;
    root.musicTimer = shell::seconds(9);
    // Throws away the sounds made so far, so the list taken below holds only those from the end of
    // the party.
    game.takeEffects();
    game.frames(20);
    EXPECT_EQ(root.music, Track::Silence);
    EXPECT_THAT(game.takeEffects(),
                ::testing::Contains(::testing::AnyOf(shell::Sfx::PartyOver, nth(shell::Sfx::PartyOver, 2),
                                                     nth(shell::Sfx::PartyOver, 3))));
}

TEST_F(ClubProgress, TheFirstListOffersThreeOfEachKindAndKeepsTheWomenApart) {
    using ::testing::AllOf;
    using ::testing::Each;
    using ::testing::ElementsAre;
    using ::testing::Ge;
    using ::testing::Le;
    // Sets drop repeats and keep their values sorted, so ElementsAre can name exactly which values
    // turned up.
    struct Seen {
        std::set<double> counts, womensSkins, stripperHeads, barmaidHeads;
    };
    std::array<Seen, 2> seen;  // the first lists, then the later ones
    userVars.setFlag(key::tuto(2), false);
    enter();
    for (int list = 0; list < 40; ++list) {
        const bool first = list < 20;
        Seen& now = seen[first ? 0 : 1];
        userVars.setFlag(key::tuto(2), !first);
        // A timer at zero makes the next frame draw up a new list, under the lesson flag set just
        // before.
        userVars[key::newStaffTimer] = 0;
        game.frames(1);
        for (const StaffType type : shell::staffTypes) {
            const double count = userVars[key::newStaffTypeeMax(type)];
            now.counts.insert(count);
            for (int slot : oneTo(static_cast<int>(count))) {
                const Row row{type, slot};
                EXPECT_EQ(userVars[key::newStaffLvl(row)], 1);
                // Names are numbers, with the women's first: a number above womensNames must
                // belong to a man, and the reverse.
                EXPECT_EQ(userVars[key::newStaffName(row)] > shell::womensNames, !shell::isWoman(type));
                if (shell::isWoman(type)) now.womensSkins.insert(userVars[key::newStaffSkin(row)]);
                if (type == StaffType::Stripper) now.stripperHeads.insert(userVars[key::newStaffHead(row)]);
                if (type == StaffType::Barmaid) now.barmaidHeads.insert(userVars[key::newStaffHead(row)]);
            }
        }
    }
    EXPECT_THAT(seen[0].counts, ElementsAre(3));
    EXPECT_THAT(seen[0].womensSkins, ElementsAre(1, 2));
    EXPECT_THAT(seen[0].stripperHeads, Each(AllOf(Ge(1), Le(8))));
    // In the first lists dancers have heads 1 to 8 and barmaids 9 to 16, so no face appears in
    // both trades. Later lists also give dancers heads from 9 up.
    EXPECT_THAT(seen[0].barmaidHeads, Each(AllOf(Ge(9), Le(16))));
    EXPECT_THAT(seen[1].counts, ElementsAre(1, 2, 3));
    EXPECT_THAT(seen[1].womensSkins, ElementsAre(1, 2, 3));
    EXPECT_THAT(seen[1].stripperHeads, ::testing::Contains(Ge(9)));
}

}  // namespace
}  // namespace velmora::club
