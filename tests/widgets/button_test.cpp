/*
 * Drives single buttons on a test stage with pointer input and checks the sounds, press flag,
 * frame and label text that follow. The fixture's make puts a button of 100 by 60 at the stage's
 * top left, and click presses it in the middle, at 50, 30. Sounds collect in the game until
 * takeEffects empties them, so a test drains them before the step it measures. Input and label
 * changes take effect as frames run, which is why frames come between a step and its check.
 */
#include "widgets/button.h"

#include <gmock/gmock.h>

#include "stage/stage.h"
#include "support/test_game.h"

namespace velmora::widgets {
namespace {

using shell::Sfx;

struct ButtonTest : ::testing::Test {
    Button& make(ButtonClass kind) {
        auto& button =
            game.root().add<Button>("button", game.root(), kind, stage::Rect{0, 0, 100, 60}, Tone::Pink);
        button.visible = true;
        game.frames(1);
        // Throws away what was heard while the button was set up, so that a test counts only the
        // sounds of its own steps.
        game.takeEffects();
        return button;
    }

    void click() {
        game.root().display.input().press({50, 30});
        game.root().display.input().release();
        game.frames(3);
    }

    testing::TestGame game;
};

TEST_F(ButtonTest, OnlyStateButtonsCanBeDisabledAndEachClassHasItsSounds) {
    const struct {
        ButtonClass kind;
        bool hasStates;
        std::vector<Sfx> sounds;
    } cases[]{
        {ButtonClass::Labelled, true, {Sfx::ButtonTick, Sfx::ButtonPress}},
        {ButtonClass::Round, true, {Sfx::ButtonTick, Sfx::ButtonPress}},
        {ButtonClass::Tile, true, {Sfx::ButtonTick, Sfx::ButtonTick}},
        {ButtonClass::Tab, false, {}},
        {ButtonClass::Bare, false, {Sfx::ButtonTick}},
    };
    for (const auto& [kind, hasStates, sounds] : cases) {
        Button& button = make(kind);
        SCOPED_TRACE(button.symbol());
        click();
        // takePress must also clear the press: a disabled button would otherwise still report this
        // first click at the second check below.
        EXPECT_TRUE(button.takePress());
        EXPECT_EQ(game.takeEffects(), sounds);
        // Tab and Bare have no disabled state, so the same call leaves them working and the second
        // click still counts as a press.
        button.setEnabled(false);
        click();
        EXPECT_EQ(button.takePress(), !hasStates);
        game.root().remove(button);
    }
}

TEST_F(ButtonTest, ALockedTabTakesNoPress) {
    Button& tab = make(ButtonClass::Tab);
    tab.setLocked(true);
    click();
    EXPECT_FALSE(tab.act);
    EXPECT_TRUE(tab.shown());
}

TEST_F(ButtonTest, LabelsAreUpperCaseUnlessToldOtherwise) {
    Button& button = make(ButtonClass::Labelled);
    // The accent matters: é has to become É, which a conversion of plain ASCII letters would miss.
    button.txx = "Ophélia";
    game.frames(1);
    EXPECT_EQ(game.game().find("button.boxx.txx").text(), "OPHÉLIA");
    button.upperCase = false;
    game.frames(1);
    EXPECT_EQ(game.game().find("button.boxx.txx").text(), "Ophélia");
}

TEST_F(ButtonTest, ATileShowsItsLabelUnchangedInBothItsFields) {
    Button& tile = make(ButtonClass::Tile);
    tile.txx = "Pay Bills";
    game.frames(1);
    EXPECT_EQ(game.game().find("button.boxx.txx_1").text(), "Pay Bills");
    EXPECT_EQ(game.game().find("button.boxx.txx_2").text(), "Pay Bills");
}

TEST_F(ButtonTest, TheHighlightAndTheDisabledStateWaitForThePointerToLeave) {
    Button& button = make(ButtonClass::Labelled);
    auto& input = game.root().display.input();
    // Reads "1" while the highlight rests, so a value other than "1" means that it is flashing.
    const auto highlight = [this] { return game.game().find("button.fx.frame").text(); };
    input.move({50, 30});
    game.frames(1);
    ASSERT_EQ(button.frame(), Button::Over);
    EXPECT_EQ(game.takeEffects(), std::vector{Sfx::ButtonTick});

    button.flashing = true;
    game.frames(2);
    EXPECT_EQ(highlight(), "1") << "not while the pointer is over it";
    input.move({300, 300});
    game.frames(2);
    EXPECT_EQ(button.frame(), Button::Normal);
    EXPECT_NE(highlight(), "1");
    button.flashing = false;
    game.frames(1);
    EXPECT_EQ(highlight(), "1");

    input.move({50, 30});
    game.frames(1);
    button.setEnabled(false);
    // Coming back over the button has ticked once more; that sound must go before the check that a
    // disabled button stays silent.
    game.takeEffects();
    input.move({300, 300});
    game.frames(1);
    EXPECT_EQ(button.frame(), Button::Disabled) << "leaving does not enable it";
    input.move({50, 30});
    game.frames(1);
    EXPECT_EQ(button.frame(), Button::Disabled);
    EXPECT_TRUE(game.takeEffects().empty());
    button.act = true;
    EXPECT_TRUE(button.takePress()) << "a press by code reaches the owner all the same";
    // No frame runs before the check, so enabling has to show Normal at once, even with the
    // pointer still over the button.
    button.setEnabled(true);
    EXPECT_EQ(button.frame(), Button::Normal);
}

}  // namespace
}  // namespace velmora::widgets
