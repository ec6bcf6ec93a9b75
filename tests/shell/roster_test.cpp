#include <gmock/gmock.h>

#include "shell/random.h"
#include "shell/record.h"
#include "shell/roster.h"

// Closing the gaps in the staff roster, one row a call.
namespace velmora::shell {
namespace {

constexpr StaffType type = StaffType::Bouncer;

Row slot(int number) {
    return {type, number};
}

struct Roster : ::testing::Test {
    /// Hires slot `number` under name 80 + `number`, with a look, a training and a statistic of its own.
    void hire(int number) {
        userVars.setFlag(key::staff(slot(number)), true);
        userVars.setFlag(key::staffShift(slot(number)), true);
        userVars[key::staffName(slot(number))] = 80 + number;
        userVars[key::staffLvl(slot(number))] = number;
        userVars[key::staffHead(slot(number))] = number;
        userVars[key::staffUpTimer(slot(number))] = 100 * number;
        userVars[key::staffStat_days(slot(number))] = number;
    }

    /// Calls until nothing moves, and says how many calls moved something.
    int organize() {
        int calls = 0;
        for (bool moving = true; moving; calls += moving ? 1 : 0) {
            moving = false;
            staffOrganize(userVars, [&](Row from, Row to) {
                moves.emplace_back(from.slot, to.slot);
                moving = true;
            });
        }
        return calls;
    }

    /// The name in each of the first slots, 0 for an empty one.
    std::vector<double> names(int slots) const {
        std::vector<double> all;
        for (int number : oneTo(slots)) {
            all.push_back(userVars.hired(slot(number)) ? userVars[key::staffName(slot(number))] : 0);
        }
        return all;
    }

    Random random{1};
    Record userVars = Record::newGame(random);
    std::vector<std::pair<int, int>> moves;
};

TEST_F(Roster, AGapClosesForTheWholeRunBehindItInOneCall) {
    for (int number : {1, 3, 4}) hire(number);
    EXPECT_EQ(organize(), 1);
    EXPECT_EQ(names(5), (std::vector<double>{81, 83, 84, 0, 0}));
    EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{3, 2}, {4, 3}}));
}

TEST_F(Roster, AnEmployeeMovesOneSlotACallAndNeverIntoAnotherType) {
    hire(8);
    const Row busboy{StaffType::Busboy, 1};
    userVars.setFlag(key::staff(busboy), true);
    EXPECT_EQ(organize(), 7);
    EXPECT_EQ(names(8), (std::vector<double>{88, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(userVars.hired(busboy));
}

// The employee takes the whole row along: a training under way or a shift on the floor stays theirs, and the
// slot left behind holds nobody's.
TEST_F(Roster, TheEmployeeTakesHisLookTrainingAndShiftAlongAndLeavesAnEmptySlot) {
    hire(1);
    hire(2);
    hire(3);
    userVars.setFlag(key::staff(slot(2)), false);
    userVars[key::staffName(slot(2))] = 0;
    userVars[key::staffLvl(slot(2))] = 1;
    organize();

    EXPECT_EQ(userVars[key::staffName(slot(2))], 83);
    EXPECT_EQ(userVars[key::staffLvl(slot(2))], 3);
    EXPECT_EQ(userVars[key::staffHead(slot(2))], 3);
    EXPECT_EQ(userVars[key::staffUpTimer(slot(2))], 300);
    EXPECT_EQ(userVars[key::staffStat_days(slot(2))], 3);
    EXPECT_TRUE(userVars.onShift(slot(2)));

    EXPECT_TRUE(userVars.isOff(key::staff(slot(3))));
    EXPECT_EQ(userVars[key::staffName(slot(3))], 0);
    EXPECT_EQ(userVars[key::staffLvl(slot(3))], 1);
    EXPECT_EQ(userVars[key::staffUpTimer(slot(3))], 0);
    EXPECT_FALSE(userVars.onShift(slot(3)));
}

}  // namespace
}  // namespace velmora::shell
