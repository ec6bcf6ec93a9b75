/*
 * Plays the front end through a scripted driver: commands tap buttons by path, press the back key
 * and step frames, and values are then read back as text. The fixture's helpers chain the usual
 * stretches, from the splash to the home page, through the comic to the rank map, and on through
 * the purchase into the club. Tests for returning players restart the game between two such
 * stretches, so that what was saved is all that carries over. Sounds, music and quitting are
 * checked through the log of events.
 */
#include <gmock/gmock.h>

#include "support/scenario.h"
#include "support/test_server.h"

// The front end played by taps and the back key alone, from the splash to the club's door.
namespace velmora::frontend {
namespace {

using ::testing::Contains;
using ::testing::Not;

// Values of gotoPlace, kept as text because get() returns text. The club itself is 4, written out
// where it is awaited.
constexpr const char* mainMenu = "1";
constexpr const char* subMenu = "2";
constexpr const char* loading = "3";
constexpr const char* cutscene = "5";

class FrontEnd : public testing::Scenario {
protected:
    // Place 1 is reached while the menu still shows its title, frame 7, so the wait for frame 1 is
    // needed as well.
    void toHome() { run("until gotoPlace 1 400; until menuu.frame 1 80; frames 2"); }

    /// From the home page through a new game's comic, skipped, to the rank map. The connect page is passed by
    /// its Skip, or by Connect.
    void toRankMap(std::string_view connectPageButton = "mc_1") {
        toHome();
        run("tap menuu.boxx_1.mc_1; frames 12; tap menuu.boxx_6.mc_2; frames 12");
        run("tap menuu.boxx_8." + std::string(connectPageButton) + "; until gotoPlace 5 400; settle");
        // The comic cannot be skipped before frame 200, so the tap has to wait for it.
        run("until intro.frame 200 300; tap intro.bt; until gotoPlace 2 20; frames 2");
    }

    /// The tutorial of the rank map, played to its end.
    void buyTheBuilding() {
        // Two taps move the story on to the price and the third pays. The button then does nothing
        // until the purchase animation has brought the tutorial to frame 5, where the last tap
        // ends it.
        run("tap submenuu.boxx_2.tuto_1.mc_1; tap submenuu.boxx_2.tuto_1.mc_1; tap "
            "submenuu.boxx_2.tuto_1.mc_1");
        run("until submenuu.boxx_2.tuto_1.frame 5 130; frames 2; tap submenuu.boxx_2.tuto_1.mc_1; frames 30");
    }

    /// Into the club, and on until it has saved itself.
    void playUntilSaved() {
        // The 400 frames give the club time to save. The store is checked here, so that a missing
        // save shows up at once and not as a puzzling failure after a restart.
        run("tap submenuu.boxx_2.bar_1.mc_1; until gotoPlace 4 200; frames 400");
        ASSERT_TRUE(driver().store().read("userVars").has_value());
    }
};

TEST_F(FrontEnd, ANewPlayerTapsFromTheSplashThroughTheComicToTheClubsDoor) {
    run("until splash.visible 1 200; tap splash.bt; until gotoPlace 1 60");
    EXPECT_EQ(get("menuu.frame"), "7") << "the title comes first";
    // The back key closes the game from the home page, but it must do nothing while the title is
    // up.
    run("back; frames 1");
    EXPECT_EQ(get("menuu.frame"), "7");
    EXPECT_THAT(events(), Not(Contains("quit")));

    run("until menuu.frame 1 80; frames 2; tap menuu.boxx_1.mc_1");
    EXPECT_EQ(get("menuu.frame"), "6");
    run("frames 12; tap menuu.boxx_6.mc_2");
    EXPECT_EQ(get("menuu.frame"), "8") << "a new game passes the connect page";
    run("frames 12; tap menuu.boxx_8.mc_1; frames 5");
    EXPECT_EQ(get("gotoPlace"), cutscene);
    EXPECT_EQ(get("intro.txxBoxx.visible"), "0");

    run("until intro.frame 90 100");
    EXPECT_EQ(get("intro.txxBoxx.txx"), "I'M DE VAROV.");
    EXPECT_THAT(events(), Contains("track:9"));
    // fails() is true when the command cannot be carried out, so this passes because the button is
    // not there to be tapped yet.
    EXPECT_TRUE(fails("tap intro.bt")) << "no skipping before frame 200";
    run("until intro.frame 416 400");
    EXPECT_EQ(get("intro.boxx.boxx_2.frame"), "2") << "the second animated panel has started";
    EXPECT_EQ(get("intro.boxx.boxx_1.frame"), "1");
    run("until intro.boxx.boxx_2.frame 40 50");
    EXPECT_EQ(get("intro.boxx.boxx_2.boxx.frame"), "2") << "Moe has walked in";
    run("tap intro.bt; frames 1; tap intro.bt; until gotoPlace 2 10; frames 2");
    EXPECT_THAT(events(), Contains("track:1"));

    // The purse of a new game: 250 000 less the price of 241 500 leaves the 8 500 checked after
    // the payment.
    EXPECT_EQ(number("userVars.cash"), 250000);
    EXPECT_EQ(get("submenuu.boxx_2.mc_0.visible"), "0");
    EXPECT_TRUE(fails("tap submenuu.boxx_2.bar_1.mc_1")) << "the bars wait for the purchase";
    // The step button is an arrow alone, but for the price of the building.
    EXPECT_EQ(get("submenuu.boxx_2.tuto_1.mc_1.allVars.txx"), "");
    EXPECT_EQ(get("submenuu.boxx_2.tuto_1.mc_1.allVars.iconn"), "8");
    run("tap submenuu.boxx_2.tuto_1.mc_1; tap submenuu.boxx_2.tuto_1.mc_1; frames 1");
    EXPECT_EQ(get("submenuu.boxx_2.tuto_1.mc_1.allVars.txx"), "$ 241 500");
    EXPECT_EQ(get("submenuu.boxx_2.tuto_1.mc_1.allVars.iconn"), "42");
    run("tap submenuu.boxx_2.tuto_1.mc_1");
    EXPECT_EQ(number("userVars.cash"), 8500);
    EXPECT_EQ(get("submenuu.boxx.frame"), "2") << "the purchase animation plays";

    // Once paid, neither the step button nor the back key can take the player anywhere.
    run("tap submenuu.boxx_2.tuto_1.mc_1; back; frames 1");
    EXPECT_EQ(get("submenuu.frame"), "2");
    EXPECT_EQ(get("submenuu.boxx_2.tuto_1.frame"), "4");
    // The building changes hands during the animation and not at the tap, so the flag is awaited.
    run("until userVars.facade 1 40");
    EXPECT_THAT(events(), Contains("sfx:274"));
    run("until submenuu.boxx_2.tuto_1.frame 5 100; frames 1; tap submenuu.boxx_2.tuto_1.mc_1; frames 30");
    EXPECT_EQ(number("userVars.tuto_1"), 2);
    EXPECT_EQ(get("submenuu.boxx_2.mc_0.visible"), "1");

    run("tap submenuu.boxx_2.bar_1.mc_1");
    EXPECT_EQ(get("gotoPlace"), loading);
    EXPECT_THAT(events(), Contains("sfx:94"));
    run("until gotoPlace 4 100");
    // Entering the club costs nothing.
    EXPECT_EQ(number("userVars.cash"), 8500);
}

TEST_F(FrontEnd, AReturningPlayerContinuesFromTheLocalSave) {
    toRankMap();
    buyTheBuilding();
    playUntilSaved();
    // Read from the running game, since the cash may have moved during the 400 frames of play.
    const double saved = numberOf(get("userVars.cash"));
    restart();

    toHome();
    // On this page mc_1 continues and mc_2 starts a new game.
    run("tap menuu.boxx_1.mc_1; frames 12; tap menuu.boxx_6.mc_1");
    EXPECT_EQ(get("menuu.frame"), "8") << "without a profile, Continue offers to connect";
    run("frames 12; tap menuu.boxx_8.mc_1; frames 2");
    EXPECT_EQ(get("gotoPlace"), subMenu) << "the purchase is done, so no comic";
    EXPECT_EQ(number("userVars.tuto_1"), 2);
    EXPECT_EQ(number("userVars.cash"), saved);
}

TEST_F(FrontEnd, AReturningPlayerContinuesFromTheServerOnAnotherMachine) {
    const testing::TestServer server;
    options.settings = server.settings();
    // With a profile at hand, Connect can succeed. It is set before the first command, while no
    // game has started.
    options.settings.social.profileId = "player-7";
    toRankMap("mc_2");
    EXPECT_EQ(get("username"), "player-7");
    buyTheBuilding();
    // An amount that the tutorial does not leave behind, so finding it again later points to the
    // save and not to a new game.
    run("set userVars.cash 4242");
    playUntilSaved();
    // Lets the requests under way finish, so that the server holds the save before the game is
    // ended.
    run("settle");
    const double saved = numberOf(get("userVars.cash"));

    // The same player on a machine with nothing saved on it.
    const testing::TempDir elsewhere;
    restart();
    // Set after restart() but before the next command, which is early enough for the new game to
    // start on the empty folder.
    options.dataDir = elsewhere.path();
    toHome();
    run("tap menuu.boxx_1.mc_1; frames 12; tap menuu.boxx_6.mc_1; frames 12; tap menuu.boxx_8.mc_2; frames "
        "1");
    EXPECT_EQ(get("menuu.boxx_8.allVars.stade"), "3") << "signing in";
    // Once signed in, the menu returns to the Existing Game page, which loads the save and goes on
    // without another tap.
    run("until menuu.frame 6 200; frames 2; settle; frames 2");
    EXPECT_EQ(get("gotoPlace"), subMenu);
    EXPECT_EQ(number("userVars.cash"), saved);
    EXPECT_EQ(get("username"), "player-7");
}

TEST_F(FrontEnd, WhatCannotBeReachedIsToldAsAConnectionProblem) {
    constexpr const char* problem = "Connection problem. Please try again.";
    // Signing in brings no profile: the connect page comes back with the message after 4 and 12 seconds.
    toHome();
    run("tap menuu.boxx_1.mc_1; frames 12; tap menuu.boxx_6.mc_1; frames 12; tap menuu.boxx_8.mc_2");
    // Together the two waits last 16 seconds, or 480 frames at 30 a second: after 470 the page is
    // still waiting, and 20 more carry it past the end.
    run("frames 470");
    EXPECT_EQ(get("menuu.boxx_8.allVars.stade"), "4");
    run("frames 20");
    EXPECT_EQ(get("menuu.boxx_8.allVars.stade"), "1");
    EXPECT_EQ(get("menuu.boxx_8.txx_1"), problem);
    run("back; frames 2");
    EXPECT_EQ(get("menuu.frame"), "2");

    // Signing in brings a profile, but there is no server and no local save: after 6 seconds the Existing
    // Game page says so.
    options.settings.social.profileId = "player-7";
    restart();
    toHome();
    run("tap menuu.boxx_1.mc_1; frames 12; tap menuu.boxx_6.mc_1; frames 12; tap menuu.boxx_8.mc_2");
    run("until menuu.frame 6 200; frames 3");
    EXPECT_EQ(get("menuu.boxx_6.allVars.stade"), "2") << "the linked Continue carries on by itself";
    // Six seconds are 180 frames, so 185 are enough for the page to give up.
    run("frames 185");
    EXPECT_EQ(get("menuu.boxx_6.allVars.stade"), "1");
    EXPECT_EQ(get("menuu.boxx_6.txx_1"), problem);
    EXPECT_EQ(get("gotoPlace"), mainMenu);
    // Continue can be pressed again, and the back key brings the home page back while the page is away.
    run("frames 12; tap menuu.boxx_6.mc_1; frames 3; back; frames 1");
    EXPECT_EQ(get("menuu.frame"), "2");
}

TEST_F(FrontEnd, OptionsLanguageAndCreditsFromTheHomePage) {
    toHome();
    run("tap menuu.boxx_1.mc_4");
    EXPECT_EQ(get("menuu.frame"), "3");
    run("frames 12; tap menuu.boxx_3.mc_5; tap menuu.boxx_3.mc_6; tap menuu.boxx_3.mc_3; frames 1");
    EXPECT_TRUE(driver().audio().musicMuted);
    EXPECT_TRUE(driver().audio().effectsMuted);
    EXPECT_EQ(driver().device().quality, platform::Quality::High);
    EXPECT_EQ(get("menuu.boxx_3.mc_5.allVars.iconn"), "4") << "the switches show their state";
    // Music was switched off above and comes on again here, which shows that the button toggles.
    run("tap menuu.boxx_3.mc_5; frames 1");
    EXPECT_FALSE(driver().audio().musicMuted);

    // Picking a language leads straight back to the options, already in that language, and stores
    // the choice without a further step.
    run("tap menuu.boxx_3.mc_7; frames 12; tap menuu.boxx_4.mc_4; frames 2");
    EXPECT_EQ(get("menuu.frame"), "3");
    EXPECT_EQ(get("menuu.boxx_3.title_1.txx"), "OPTIONEN");
    EXPECT_EQ(driver().store().read("langue"), "4");
    run("back; frames 2");
    EXPECT_EQ(get("menuu.frame"), "2") << "the options lead back to the home page";

    // Discards the events so far, so the track found next belongs to the credits.
    events();
    run("tap menuu.boxx_2.mc_2; frames 2");
    EXPECT_EQ(get("menuu.frame"), "5");
    EXPECT_THAT(events(), Contains("track:12"));
    run("frames 30; back; frames 2");
    // Leaving the credits lands on frame 1, whereas leaving the options lands on frame 2. Both
    // show the home page.
    EXPECT_EQ(get("menuu.frame"), "1");
    EXPECT_THAT(events(), Contains("track:6")) << "the home page brings its music back";
    // Left alone, the credits come back to the home page by themselves.
    run("tap menuu.boxx_1.mc_2; until menuu.frame 1 2000");

    run("back");
    EXPECT_THAT(events(), Contains("quit")) << "the back key on the home page closes the game";
}

TEST_F(FrontEnd, TheRankMapLeadsToTheRankingAndOutAndASeizureIsPaidThere) {
    toRankMap();
    // Leaving before the building is paid for starts its story again.
    run("tap submenuu.boxx_2.tuto_1.mc_1; back; frames 12");
    EXPECT_EQ(get("submenuu.frame"), "5");
    run("back; frames 1");
    EXPECT_EQ(get("submenuu.frame"), "5") << "the back key does nothing on the leave confirmation";
    run("tap submenuu.boxx_5.mc_2; frames 2");
    EXPECT_EQ(get("submenuu.boxx_2.tuto_1.frame"), "1");
    buyTheBuilding();

    // The value is planted by hand to stand for a rise in rank, so no level has to be played.
    run("set fromLevelUp 2; tap submenuu.boxx_2.bar_2.mc_1; frames 2");
    EXPECT_EQ(get("submenuu.frame"), "6");
    EXPECT_EQ(get("fromRankMap"), "2");
    EXPECT_EQ(get("submenuu.boxx_6.confetti.frame"), "2") << "a rise in the ranking comes with confetti";
    EXPECT_EQ(get("submenuu.boxx_6.confetti.visible"), "1");
    run("frames 12; back; frames 2");
    EXPECT_EQ(get("submenuu.frame"), "2");
    EXPECT_EQ(get("fromRankMap"), "1");

    // Cash 1000 and a deficit of 5000: the cash is raised to 1600 and the deficit cut to 800.
    run("set userVars.cash 1000; set userVars.seizure 5000; set userVars.bills_taxes 300; frames 2");
    EXPECT_EQ(number("userVars.cash"), 1600);
    EXPECT_EQ(number("userVars.seizure"), 800);
    EXPECT_EQ(get("submenuu.boxx_2.bar_seizure.cashBoxx.txx"), "$ 800");
    EXPECT_TRUE(fails("tap submenuu.boxx_2.bar_1.mc_1")) << "a seized club cannot be entered";
    events();
    // Paying takes the 800 shown from the 1600 in hand and leaves 800. It clears the deficit and
    // the bills together and opens the club's bar again.
    run("frames 20; tap submenuu.boxx_2.bar_seizure.mc_1");
    EXPECT_EQ(number("userVars.cash"), 800);
    EXPECT_EQ(number("userVars.seizure"), 0);
    EXPECT_EQ(number("userVars.bills_taxes"), 0);
    EXPECT_THAT(events(), Contains("sfx:38"));
    EXPECT_EQ(get("submenuu.boxx_2.bar_1.visible"), "1");

    run("back; frames 12; tap submenuu.boxx_5.mc_1; frames 2");
    EXPECT_EQ(get("gotoPlace"), mainMenu);
    EXPECT_EQ(get("menuu.frame"), "7") << "leaving enters the main menu at its title";
    // The purchase alone writes no save. The tests that need one go into the club for it.
    EXPECT_FALSE(driver().store().read("userVars").has_value()) << "nothing was saved on the way out";
}

}  // namespace
}  // namespace velmora::frontend
