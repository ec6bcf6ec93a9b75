/*
 * Checks which frames the front of the club shows for given levels, passed straight to show or
 * read from the record by showRecord. The fixture gathers the frames of the facade, the parking
 * and then the billboards into one list, so a test compares the whole view at once.
 */
#include "widgets/exterior.h"

#include <gmock/gmock.h>

#include "support/test_game.h"

namespace velmora::widgets {
namespace {

using shell::Item;

struct ExteriorTest : ::testing::Test {
    testing::TestGame game;
    Exterior& exterior = game.root().add<Exterior>("boxx", game.root());

    std::vector<int> frames() const {
        std::vector<int> shown{exterior.facade().frame(), exterior.parking().frame()};
        for (int number : oneTo(Exterior::billboardCount))
            shown.push_back(exterior.billboard(number).frame());
        return shown;
    }
};

// Facade levels count from 0 and frames from 1, so level 3 shows frame 4, while a parking level is
// its own frame. Levels out of range go to the nearest end, 7 to frame 4 and -2 to frame 1, and
// NaN parking shows frame 1.
TEST_F(ExteriorTest, ShowsEachLevelAndKeepsDamagedLevelsInRange) {
    const struct {
        double facade, parking;
        bool lit;
        std::vector<int> frames;
    } cases[]{
        {0, 1, false, {1, 1, 1, 1, 1, 1}},
        {1, 1, true, {2, 1, 2, 2, 2, 2}},
        {3, 3, false, {4, 3, 1, 1, 1, 1}},
        {7, 0, false, {4, 1, 1, 1, 1, 1}},
        {-2, std::nan(""), false, {1, 1, 1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        // One exterior serves all the cases, so the billboards lit by the second must go dark
        // again in the third.
        exterior.show(c.facade, c.parking, c.lit);
        EXPECT_EQ(frames(), c.frames) << c.facade << " " << c.parking;
    }
}

TEST_F(ExteriorTest, FollowsTheRecordAndLightsTheBillboardsWhileTheirPromotionRuns) {
    shell::Record& record = game.root().userVars;
    record[key::level(Item::Facade)] = 2;
    record[key::level(Item::Parking)] = 3;
    record[key::notorietyTimerOf(2)] = 30;
    exterior.showRecord();
    EXPECT_EQ(frames(), (std::vector<int>{3, 3, 2, 2, 2, 2}));

    // Another promotion's timer is running now, which must not light the billboards.
    record[key::notorietyTimerOf(2)] = 0;
    record[key::notorietyTimerOf(1)] = 30;
    exterior.showRecord();
    EXPECT_EQ(frames(), (std::vector<int>{3, 3, 1, 1, 1, 1}));
}

TEST_F(ExteriorTest, EveryPictureIsThereAndTheBillboardsStandApart) {
    for (int number : oneTo(Exterior::billboardCount)) {
        const stage::Rect face = exterior.billboard(number).bounds();
        EXPECT_TRUE(face.contains(Exterior::billboardCentre(number))) << number;
        if (number > 1) {
            EXPECT_LT(Exterior::billboardCentre(number - 1).x, Exterior::billboardCentre(number).x);
        }
    }
    // Ties the constants to the number of pictures that the clips really hold.
    EXPECT_EQ(exterior.facade().frames(), Exterior::facadeFrames);
    EXPECT_EQ(exterior.parking().frames(), Exterior::parkingFrames);
}

}  // namespace
}  // namespace velmora::widgets
