/*
 * Runs a staffed club for an hour of play per seed, 72,000 frames, and looks for slow damage:
 * places that stay taken, characters who get stuck and money that goes astray. The club's own
 * bookkeeping is compared with what its characters are doing, a clock per slot limits how long an
 * action may last, and cash taken from the safe is summed up against the club's value. Stock and
 * notoriety are topped up on each frame, so business does not dry up.
 */
#include <set>

#include "club_floor.h"

namespace velmora::club {
namespace {

constexpr int framesAMinute = 20 * 60;

/// Every place is marked as taken exactly when one character uses it.
::testing::AssertionResult placesMatchUsers(SettledClub& club) {
    const GameRoot& root = club.root();
    // Counts the characters who claim a place by their action, whether or not they have reached
    // it. Seat 0 stands for any seat.
    const auto users = [&club](Action action, int place, int seat = 0) {
        return std::ranges::count_if(allSlots, [&](int slot) {
            const Character& one = club.slot(slot);
            return one.does(action) && one.actionWhat == place && (seat == 0 || one.stadePlace == seat);
        });
    };
    const auto wrong = [](const char* what, int number) {
        return ::testing::AssertionFailure() << what << ' ' << number;
    };

    for (int pole : oneTo(shell::poleCount)) {
        // The flag compares as 0 or 1, so two dancers on one pole fail just as a pole left taken
        // by nobody does.
        if (users(Action::PoleDance, pole) != root.poleTaken[pole]) return wrong("pole", pole);
    }
    for (int bar : oneTo(shell::barCount)) {
        if (users(Action::ServeAtBar, bar) != root.barOccupied[bar]) return wrong("bar", bar);
    }
    for (int urinal : oneTo(shell::urinalCount)) {
        if (users(Action::UseToilets, urinal) != root.urinalUsed[urinal]) return wrong("urinal", urinal);
    }
    for (int table : oneTo(shell::tableCount)) {
        // tablePlaces holds the free seats: with two clients at a table for four it must be 2.
        if (users(Action::SitAtTable, table) + root.tablePlaces[table] != shell::seatsPerTable) {
            return wrong("table", table);
        }
        for (int seat : oneTo(shell::seatsPerTable)) {
            const auto sitters = users(Action::SitAtTable, table, seat);
            // A hidden chair is one in use. A client still on his way has claimed the seat while
            // the chair shows, so fewer chairs in use than sitters is fine, but more is not.
            const bool chairInUse = !scene(root).table(table).chair(seat).visible;
            if (sitters > 1 || chairInUse > sitters) return wrong("a chair of table", table);
        }
    }
    return ::testing::AssertionSuccess();
}

/// Frames for which one action may last. An idler or a bouncer on the look-out has a whole shift.
int patienceWith(Action action) {
    switch (action) {
        case Action::None:
        case Action::StopHarasser:
        case Action::ServeAtBar:
        case Action::PoleDance: return 6 * framesAMinute;
        case Action::SitAtTable:
        case Action::Harass:
        case Action::Fight: return 2 * framesAMinute;
        default: return framesAMinute;
    }
}

class BusyHour : public ::testing::TestWithParam<int> {};

TEST_P(BusyHour, LeaksNoPlaceStrandsNobodyAndCountsEveryDollar) {
    SettledClub club(GetParam());
    shell::Record& userVars = club.userVars();
    for (const shell::Row row : shell::allRows) {
        if (row.slot <= std::ssize(slotsOf(row.type)) + 1) club.hire(row, 2 + (row.slot * GetParam()) % 9);
    }
    club.open();
    const double valueBefore = userVars[key::clubValue];

    double income = 0;
    std::set<Action> seen;
    Numbered<std::pair<Action, int>, shell::characterSlots> since{};
    for (int frame = 0; frame < 60 * framesAMinute; ++frame) {
        userVars[key::notoriety] = 100;
        userVars[key::beersInventory] = shell::fullBeerStock;
        club.frames(1);
        // Empties the safe on each frame and keeps the sum, which must equal the rise in club
        // value at the end.
        income += std::exchange(userVars[key::safeCash], 0);
        // A paused club would stand still and make its characters look stuck.
        ASSERT_FALSE(club.root().pausedd);
        if (frame % 10 == 0) {
            ASSERT_TRUE(placesMatchUsers(club)) << "frame " << frame;
        }

        for (int slot : allSlots) {
            const Character& character = club.slot(slot);
            auto& [action, start] = since[slot];
            // A seated client tips for as long as no dancer fetches him.
            const bool mayStay = slot == bossSlot || character.animFrame == Pose::Seated;
            // The clock starts again on a change of action, and keeps starting again for empty
            // slots and for those who may stay.
            if (character.action != action || !character.present() || mayStay) {
                action = character.action;
                start = frame;
                seen.insert(action);
            }
            ASSERT_LT(frame - start, patienceWith(action))
                << "slot " << slot << " is stuck in action " << static_cast<int>(action);
        }
    }

    EXPECT_EQ(userVars[key::clubValue] - valueBefore, income);
    // Guards against an hour that passes because little happened.
    EXPECT_THAT(seen, ::testing::IsSupersetOf({Action::FetchBottle, Action::UseToilets, Action::PrivateDance,
                                               Action::CarryLiquor, Action::ClearTable, Action::PoleDance,
                                               Action::LeaveByEntrance, Action::LeaveByStaffDoor}));
}

// The end of the range is left out, so the seeds are 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Seeds, BusyHour, ::testing::Range(1, 4));

}  // namespace
}  // namespace velmora::club
