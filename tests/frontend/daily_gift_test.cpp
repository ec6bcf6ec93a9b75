/*
 * Drives the daily gift inside a whole test game: when it opens, what the picked box pays, how the
 * gifts are drawn, its texts and how it shields the page behind it. The fixture sets the stored
 * day, opens the box through the game root and reads its state back by path as text. Input is
 * pressed on the display and takes effect as frames are stepped, so the order of presses and
 * frames is part of what is tested.
 */
#include "frontend/daily_gift.h"

#include <gtest/gtest.h>

#include <ctime>
#include <set>

#include "frontend/pages.h"
#include "frontend/promo_box.h"
#include "shell/navigation.h"
#include "stage/stage.h"
#include "support/test_game.h"
#include "texts/game_texts.h"
#include "texts/upper_case.h"

namespace velmora::frontend {
namespace {

using shell::Sfx;

class DailyGiftTest : public ::testing::Test {
protected:
    explicit DailyGiftTest(std::uint64_t seed = 1) : game(seed) {}

    // The game's clock counts milliseconds, hence the division. The day is taken in local time,
    // and as a bare number without month or year.
    std::string today() const {
        const auto seconds = static_cast<std::time_t>(root.platform.clock.now() / 1000);
        std::tm local{};
        localtime_r(&seconds, &local);
        return std::to_string(local.tm_mday);
    }
    /// A day of the month that is not today's.
    std::string anotherDay() const { return today() == "1" ? "2" : "1"; }

    stage::Field gift(std::string_view path) {
        return game.game().find("orvikAppsBox.dailyGift." + std::string(path));
    }
    double state(std::string_view name) { return numberOf(gift("allVars." + std::string(name)).text()); }
    bool open() { return gift("frame").text() == "2"; }
    // Goes through the clip's own transform, so the point follows the box wherever the layout puts
    // it.
    stage::Point boxCentre(int box) {
        return root.orvikAppsBox->child("dailyGift")
            ->asClip()
            ->child("mc_" + std::to_string(box))
            ->toStage(GiftBox::pickArea.centre());
    }
    // Leaves the pointer down, so that a test can hold a box or move on before it calls release().
    void press(stage::Point at) {
        root.display.input().press(at);
        game.frames(1);
    }
    void release() {
        root.display.input().release();
        game.frames(1);
    }
    // The stored day has to differ from today's before each opening, because opening stores
    // today's. A failed assertion here leaves this helper but not the test that called it.
    void openGift() {
        root.userVars.dailyGiftDate = anotherDay();
        root.dailyGiftGo();
        ASSERT_TRUE(open());
    }

    // Declared before root, which is bound to it during construction.
    testing::TestGame game;
    GameRoot& root = game.root();
};

TEST_F(DailyGiftTest, OpensOnlyWhenTheDayOfTheMonthHasChanged) {
    ASSERT_FALSE(root.userVars.dailyGiftDate);
    // With no day stored yet, the first call just records today, so a new player gets no gift.
    root.dailyGiftGo();
    EXPECT_FALSE(open());
    EXPECT_EQ(root.userVars.dailyGiftDate, today());

    // The same day, or the same day of another month, is the same to it.
    root.dailyGiftGo();
    EXPECT_FALSE(open());

    root.userVars.dailyGiftDate = anotherDay();
    root.dailyGiftGo();
    EXPECT_TRUE(open());
    EXPECT_EQ(root.userVars.dailyGiftDate, today());
    EXPECT_TRUE(shell::Record::fromJson(root.userVars.toJson())->dailyGiftDate == today());
}

TEST_F(DailyGiftTest, TheRankMapChecksOnceTheSecondStepIsDone) {
    for (const bool stepTwoDone : {false, true}) {
        // Going back to the main menu makes each round a fresh entry to the rank map, which is
        // where the check happens.
        shell::gotoMainMenu(root);
        game.frames(2);
        root.userVars.setFlag(key::tuto(1), true);
        root.userVars.setFlag(key::tuto(2), stepTwoDone);
        root.userVars.dailyGiftDate = anotherDay();
        shell::gotoSubMenu(root);
        game.frames(2);
        EXPECT_EQ(open(), stepTwoDone);
    }
}

TEST_F(DailyGiftTest, PaysThePickedBoxOnTheHundredAndFiftiethFrameFromThePick) {
    openGift();
    const double cash = root.userVars[key::cash];
    // A touch while the boxes are still being filled picks nothing.
    press(boxCentre(2));
    EXPECT_GT(state("randomizeNb"), 0);
    release();
    ASSERT_TRUE(game.until([this] { return state("randomizeNb") == 0; }, 100));
    EXPECT_EQ(state("gift"), 0);
    // Empties the list of sounds, so the counts at the end cover just the pick and the payment.
    game.takeEffects();

    const double picked = state("gift_2");
    // Gift kinds run from 1 to 4 and the array from 0: kind 3 reads index 2 and pays 350.
    const double paid = std::array{150, 250, 350, 450}[static_cast<std::size_t>(picked) - 1];
    press(boxCentre(2));
    EXPECT_EQ(state("gift"), picked);
    // Holding on, or touching another box, changes nothing.
    release();
    press(boxCentre(3));
    release();
    EXPECT_EQ(state("gift"), picked);
    EXPECT_EQ(gift("mc_3.frame").text(), "1");

    // The pick, its release and the second press and release have used 4 frames. With a delay of
    // 150, 145 more make 149, the last frame without pay, and the next single frame pays.
    game.frames(DailyGift::payDelay - 5);
    EXPECT_EQ(root.userVars[key::cash], cash);
    EXPECT_EQ(gift("mc_2.frame").text(), std::to_string(GiftBox::openFrame));
    game.frames(1);
    EXPECT_EQ(root.userVars[key::cash], cash + paid);
    EXPECT_FALSE(open());
    EXPECT_FALSE(gift("visible").text() == "1");
    const std::vector<Sfx> effects = game.takeEffects();
    EXPECT_EQ(std::ranges::count(effects, Sfx::Admiration), 1);
    EXPECT_EQ(std::ranges::count(effects, static_cast<Sfx>(120)), 1);
}

TEST_F(DailyGiftTest, TheGiftLeftOutIsMoreOftenTheSmallestOrTheLargest) {
    constexpr int runs = 600;
    // Indexed by the kind itself, so slot 0 stays unused.
    std::array<int, DailyGift::giftTot + 1> leftOut{};
    for (int run = 0; run < runs; ++run) {
        openGift();
        ASSERT_TRUE(game.until([this] { return state("randomizeNb") == 0; }, 200));
        std::set<int> kinds;
        for (int box = 1; box <= 3; ++box)
            kinds.insert(static_cast<int>(state("gift_" + std::to_string(box))));
        // Three different kinds out of four leave exactly one out, so each run adds 1 to a single
        // counter and the four shares add up to 1.
        ASSERT_EQ(kinds.size(), 3U);
        for (int kind = 1; kind <= DailyGift::giftTot; ++kind) leftOut[kind] += kinds.contains(kind) ? 0 : 1;
        // Closes it by hand, unpaid.
        root.orvikAppsBox->child("dailyGift")->asClip()->gotoAndStop(1);
    }
    // 11/30 each for 150 and 450, 2/15 each for 250 and 350.
    EXPECT_NEAR(leftOut[1] / double(runs), 11.0 / 30, 0.06);
    EXPECT_NEAR(leftOut[4] / double(runs), 11.0 / 30, 0.06);
    EXPECT_NEAR(leftOut[2] / double(runs), 2.0 / 15, 0.05);
    EXPECT_NEAR(leftOut[3] / double(runs), 2.0 / 15, 0.05);
}

TEST_F(DailyGiftTest, GreetsInTheLanguageOfThePlayerInCapitals) {
    root.langue = texts::Language::Spanish;
    openGift();
    const std::string greeting = root.txx.gift(texts::Language::Spanish, texts::GiftText::Greeting);
    // Were the two languages to share the text, the checks below could not tell which one was
    // used.
    EXPECT_NE(greeting, root.txx.gift(texts::Language::English, texts::GiftText::Greeting));
    EXPECT_EQ(gift("txx_1").text(), texts::upperCase(greeting));
    EXPECT_EQ(gift("txx_2").text(),
              texts::upperCase(root.txx.gift(texts::Language::Spanish, texts::GiftText::Instruction)));
}

TEST_F(DailyGiftTest, CoversTheHomePageAndKeepsItsButtonsFromTaps) {
    game.frames(200);
    root.menuu->gotoAndStop(static_cast<int>(MainPage::Home));
    game.frames(40);
    openGift();
    game.frames(5);
    const auto tapAt = [this](stage::Point at) {
        press(at);
        release();
        game.frames(3);
    };
    // Options, credits and the music toggle stand behind it.
    for (const stage::Point at : {stage::Point{436, 430}, stage::Point{400, 361}, stage::Point{364, 430}})
        tapAt(at);
    EXPECT_EQ(root.menuu->frame(), static_cast<int>(MainPage::Home));
    EXPECT_FALSE(root.noMuz);

    // The counter-check: with the gift closed, the first of the same points does open the options,
    // so the taps above were aimed at a live button.
    root.orvikAppsBox->child("dailyGift")->asClip()->gotoAndStop(1);
    game.frames(2);
    tapAt({436, 430});
    EXPECT_EQ(root.menuu->frame(), static_cast<int>(MainPage::Options));
}

}  // namespace
}  // namespace velmora::frontend
