/*
 * Checks the saved record, the text tables and the club's rank and prices against fixed numbers.
 * The first four tests call their subjects directly, while the Rules tests set one input on the
 * root of ShellFixture, call one function and read the results back from the same root. What one
 * case leaves there is therefore the starting state of the next.
 */
#include <nlohmann/json.hpp>

#include "shell_fixture.h"

namespace velmora::shell {
namespace {

using nlohmann::json;

TEST(Record, ANewGameHasItsEntriesAndNoneOfTheLaterOnes) {
    Random random(1);
    const json record = json::parse(Record::newGame(random).toJson());
    EXPECT_EQ(record.size(), 662);
    for (const char* later : {"lastStage", "username", "cashValue", "newStaff_1_1", "dailyGiftDate"}) {
        EXPECT_FALSE(record.contains(later)) << later;
    }
    const std::pair<const char*, double> onePerShape[] = {
        {"facade", 0},           {"table_8", 1},
        {"bar_2_UpTimer", 0},    {"billsTimer_alcool", 54000},
        {"bottleZone_10", 0},    {"tuto_20", 1},
        {"staffName_4_8", 1},    {"staffStat_upgrades_1_1", 0},
        {"newStaffTimer", 1e11}, {"billsTimer_police", 27000}};
    // An absent entry reads as -1, which no row expects, so it fails just as a wrong value does.
    for (const auto& [name, value] : onePerShape) EXPECT_EQ(record.value(name, -1.0), value) << name;
}

TEST(Record, KeepsAbsentEntriesAbsentAndForeignOnesAsTheyCame) {
    const char* text = R"({"cash":0.1,"gold":"lots","safe":1e300,"parking":-4,"future":[1,{"a":null}]})";
    Record record = *Record::fromJson(text);
    // The text has no entry for this key, so the sum must not turn up in the JSON compared below.
    record[key::clubValue] += 5;
    EXPECT_EQ(json::parse(record.toJson()), json::parse(text));
    // 1e300 comes down to level 3 and -4 up to 1, and an absent entry counts as 1.
    EXPECT_EQ(record.level(Item::Safe), 3);
    EXPECT_EQ(record.level(Item::Parking), 1);
    EXPECT_EQ(record.level(Item::Facade), 1);
}

TEST(Tables, ANameIndexIsUsedUnchangedOrNamesNobody) {
    EXPECT_EQ(givenName(30), "Ophélia");
    EXPECT_EQ(givenName(81), "Jacob");
    EXPECT_EQ(givenName(160), "Carl");
    for (const double index : {0.0, -1.0, 161.0, 1e300, notANumber}) EXPECT_EQ(givenName(index), "") << index;
}

TEST(Tables, TheDialogueHasItsSpeakersAndEndings) {
    std::map<Speaker, int> lines;
    int endings = 0;
    for (const int number : oneTo(81)) {
        ++lines[speakerOf(static_cast<texts::Line>(number))];
        endings += endsConversation(static_cast<texts::Line>(number)) ? 1 : 0;
    }
    EXPECT_EQ(lines,
              (std::map<Speaker, int>{{Speaker::Boss, 58}, {Speaker::Celebrity, 17}, {Speaker::Officer, 6}}));
    EXPECT_EQ(endings, 49);
}

using Rules = testing::ShellFixture;

TEST_F(Rules, AClubValueAtAThresholdTakesThatPlace) {
    const std::pair<double, int> cases[] = {{1999, 20},   {notANumber, 20}, {2000, 19}, {5000, 18},
                                            {100000, 12}, {659999, 2},      {660000, 1}};
    for (const auto& [value, place] : cases) {
        root->userVars[key::clubValue] = value;
        clubRank(*root);
        EXPECT_EQ(root->rank, place) << value;
        // The nineteen rivals fill the places around the player's: at place 12, rival 11 stays
        // eleventh and rival 12 becomes thirteenth.
        for (const int rival : oneTo(19))
            EXPECT_EQ(root->club.rank[rival], rival < place ? rival : rival + 1);
    }
    root->userVars[key::clubValue] = 0;
    clubRank(*root);
    EXPECT_EQ(root->rank, 1) << "below the last threshold the rank stays as it was";
}

TEST_F(Rules, ADiscountRoundsEachPriceFromItsBase) {
    // Prices start from their bases of 1870 and 1 each time: 25 percent off gives 1402.5 and so
    // 1403. The 0 comes last to show that the earlier discounts have not added up.
    const std::tuple<double, double, double> cases[] = {
        {25, 1403, 1}, {50, 935, 1}, {55, 841, 0}, {0, 1870, 1}};
    for (const auto& [discount, levelFive, beer] : cases) {
        root->rabate = discount;
        rabateGo(*root);
        EXPECT_EQ(root->cost.buyNewStaff[5], levelFive) << discount;
        EXPECT_EQ(root->cost.beer, beer) << discount;
    }
    EXPECT_EQ(root->cost.salary(7), 220);
    EXPECT_EQ(root->cost.outfit(16), 5000);
    EXPECT_EQ(root->cost.outfit(17), 0);
}

}  // namespace
}  // namespace velmora::shell
