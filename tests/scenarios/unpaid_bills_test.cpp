#include <gmock/gmock.h>

#include "support/whole_game_player.h"

// A club whose owner will not pay: Officer John is sent away, then comes back with his men; the bills pile
// up until the club is seized, and the deficit is settled on the rank map before it opens again.
namespace velmora::testing {
namespace {

using shell::Panel;

constexpr int officerWarning = 16;
constexpr int raid = 17;

class UnpaidBills : public WholeGamePlayer {
protected:
    bool saw(int line) { return std::ranges::find(seen, line) != seen.end(); }
    bool onFloor(int slot) { return get("cnt.c_" + std::to_string(slot) + ".frame") == "2"; }
    int employeesOnFloor() {
        int count = 0;
        for (int slot = 2; slot <= 7; ++slot) count += onFloor(slot) ? 1 : 0;
        return count;
    }
};

TEST_F(UnpaidBills, TheOfficerRefusedOnceWarnsAndTheSecondTimeRaidsTheClub) {
    options.seed = 3;
    officerAnswer = OfficerAnswer::Refuse;
    // Slow enough a reader for the refusal to be seen for what it is.
    readingLooks = 40;
    startNewGame();
    ASSERT_TRUE(playUntil([&] { return saw(officerWarning); }, 40000)) << state();
    EXPECT_FALSE(saw(raid));
    ASSERT_TRUE(playUntil([&] { return number("userVars.ac_11") >= 2; }, 400))
        << "achievement 11: " << state();

    ASSERT_TRUE(playUntil([&] { return number("dialOn") == raid; }, 40000)) << state();
    // The club's fame is gone, down to the floor that its upgrades keep.
    EXPECT_LE(number("userVars.notoriety"), number("clubUpgradesPerc") / 2 + 1);
    EXPECT_EQ(number("userVars.billsWarnings_police"), 0);
    for (int slot = 1; slot <= 8; ++slot) {
        for (const char* type : {"1_", "2_"})
            EXPECT_GT(number("userVars.staffBreak_" + std::string(type) + std::to_string(slot)), 0)
                << "no break for dancer or barmaid " << type << slot;
    }
    EXPECT_TRUE(playUntil([&] { return employeesOnFloor() == 0 && !onFloor(16); }, 600))
        << "the dancers and barmaids on the floor are taken away, and the officer leaves";
}

TEST_F(UnpaidBills, BillsLeftUnpaidSeizeTheClubUntilTheDeficitIsSettled) {
    options.seed = 5;
    chores[static_cast<int>(Errand::Bills)] = false;
    startNewGame();
    ASSERT_TRUE(playUntil([&] { return panel() == static_cast<int>(Panel::Seizure); }, 60000)) << state();
    frames(40);
    const double warnings = number("userVars.billsWarnings_building") +
                            number("userVars.billsWarnings_alcool") + number("userVars.billsWarnings_taxes");
    EXPECT_GE(warnings, 10);
    EXPECT_EQ(number("userVars.safeCash"), 0);
    for (int type = 1; type <= 4; ++type) {
        for (int slot = 1; slot <= 8; ++slot)
            EXPECT_EQ(number("userVars.staff_" + std::to_string(type) + "_" + std::to_string(slot)), 1)
                << "staff " << type << "_" << slot << " kept";
    }
    const double deficit = number("userVars.seizure");
    EXPECT_GT(deficit, 0);

    // The notice leads out to the rank map, where the club is shown seized with its deficit.
    ASSERT_TRUE(playUntil([&] { return place() == 2; }, 200)) << state();
    run("frames 30");
    ASSERT_TRUE(shows("submenuu.boxx_2.bar_seizure"));
    EXPECT_FALSE(shows("submenuu.boxx_2.bar_1")) << "the club cannot be entered before the settlement";
    const double cashBefore = cash();
    const double owed = number("userVars.seizure");
    backIntoClub();
    EXPECT_EQ(done.settled, 1);
    EXPECT_EQ(cash(), cashBefore - owed);
    EXPECT_EQ(number("userVars.seizure"), 0);
    for (const char* bill : {"staff", "building", "alcool", "taxes", "police"}) {
        EXPECT_EQ(number(std::string("userVars.bills_") + bill), 0) << bill;
        EXPECT_EQ(number(std::string("userVars.billsWarnings_") + bill), 0) << bill;
    }
    EXPECT_EQ(place(), 4) << "the club opens again";
}

}  // namespace
}  // namespace velmora::testing
