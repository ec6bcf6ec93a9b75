/*
 * Drives a running game frame by frame and checks what its panels show and what they change. Input
 * goes in as taps, keys, pointer moves or a button's `act`. It takes effect only as frames are
 * played, and results are read back by node path or from the shared `root` and `userVars`. Tests
 * on the running club call `enter()` before they show a panel, and paths given to `button` are
 * relative to whichever panel is open. The Connect tests come in two kinds: one puts a scripted
 * social service in the platform's services, the other plays against a test server with its own
 * HTTP client.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "club/overlay/feedback.h"
#include "desktop/curl_http.h"
#include "desktop/typesetter.h"
#include "frontend/pages.h"
#include "interface/panels/reward_panels.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/store.h"
#include "platform/url.h"
#include "shell/navigation.h"
#include "shell/persistence.h"
#include "shell/wording.h"
#include "stage/stage.h"
#include "support/running_club.h"
#include "support/scenario.h"
#include "support/test_server.h"
#include "texts/language.h"
#include "widgets/button.h"

// The HUD bar, the game menu with its leave and time-skip panels, the boss card, the achievements and the
// rating offer, played by taps and the back key.
namespace velmora::interface {
namespace {

using shell::Panel;

class ClubMenus : public testing::RunningClub {
protected:
    // The key alone changes nothing until frames are played, and the 25 frames give the panel
    // change time to finish before a test looks at the result.
    void pressBackKey() {
        root.display.input().key(std::string(stage::keys::back));
        game.frames(25);
    }
    // The open panel's number completes the path, so `mc_0` means a different button after a panel
    // change. The path must name a button of the open panel, because the result of the cast is
    // dereferenced as it is. Ask again after a panel change rather than keep the reference.
    widgets::Button& button(const std::string& path) {
        return *dynamic_cast<widgets::Button*>(game.game()
                                                   .find("interr.panell.boxx_" +
                                                         std::to_string(static_cast<int>(club::panel(root))) +
                                                         "." + path)
                                                   .node);
    }
    /// What the game is set up with; the machine of the tests keeps it for the whole run.
    platform::Settings& settings() { return const_cast<platform::Settings&>(root.platform.settings); }
};

TEST_F(ClubMenus, TheHudShowsStaffAndNotorietyRoundedAndSavesSoonAfterAPanel) {
    enter();
    // Twelve on the floor counts as full staff here, so 5 gives 5 / 12 = 41.67, shown rounded as
    // 42%.
    for (const auto& [onFloor, shown] : {std::pair{12, "100%"}, std::pair{5, "42%"}, std::pair{0, "0%"}}) {
        root.staffOnFloor = onFloor;
        game.frames(1);
        EXPECT_EQ(get("interr.panell.boxx_1.staffBoxx.txx"), shown);
    }
    userVars[key::notoriety] = 37.6;
    game.frames(1);
    EXPECT_EQ(get("interr.panell.boxx_1.notorietyBoxx.boxx.txx"), "38 %");

    // Closing a panel shortens the wait for the next save to 2 but never lengthens it: 7 becomes
    // 2, while 1 is already sooner and stays 1.
    for (const auto& [before, after] : {std::pair{7.0, 2.0}, std::pair{1.0, 1.0}}) {
        show(Panel::GameMenu);
        root.saveTimer = before;
        club::closePanel(root);
        game.frames(2);
        EXPECT_EQ(root.saveTimer, after);
    }
}

TEST_F(ClubMenus, TheHudOpensTheLastOfTwoButtonsPressedInOneFrameAndTheBackKeyOpensTheMenu) {
    enter();
    // Both presses are written before a frame is played, so the HUD finds them together. The panel
    // that opens belongs to `plus_5`, which shows that the later button wins and that the two do
    // not open one after the other.
    button("mc_0").act = button("plus_5").act = true;
    game.frames(3);
    EXPECT_EQ(club::panel(root), Panel::Promotions);
    EXPECT_TRUE(root.pausedd);

    club::closePanel(root);
    game.frames(25);
    pressBackKey();
    EXPECT_EQ(club::panel(root), Panel::GameMenu);
    tap("mc_1");
    EXPECT_EQ(club::panel(root), Panel::Hud);
    EXPECT_FALSE(root.pausedd);
}

TEST_F(ClubMenus, TheHudGoesUpWhileALineIsSaidAndComesBackAfter) {
    enter();
    // A spoken line slides the bar 200 up, out of the way, and clearing `dialOn` brings it back to
    // 0. The checks allow a difference of 1 because the bar moves over several frames and need not
    // land exactly on its target.
    club::dialGo(root, texts::Line::TipBarEmpty);
    game.frames(20);
    EXPECT_NEAR(game.game().find("interr.panell.boxx_1").node->y, -200, 1);
    root.dialOn = texts::Line::None;
    game.frames(20);
    EXPECT_NEAR(game.game().find("interr.panell.boxx_1").node->y, 0, 1);
}

TEST_F(ClubMenus, TheOptionsToggleTheSoundAndAChosenLanguageIsKeptAndShown) {
    enter();
    show(Panel::GameMenu);
    // The same name is tapped twice with different meanings: in the game menu `mc_5` opens the
    // options, and in the options it switches the music.
    tap("mc_5");
    ASSERT_EQ(club::panel(root), Panel::Options);
    tap("mc_5");
    tap("mc_6");
    EXPECT_TRUE(root.noMuz);
    EXPECT_TRUE(root.noSfx);
    EXPECT_EQ(button("mc_5").iconn(), static_cast<int>(widgets::Icon::MusicOff));
    tap("mc_3");
    EXPECT_EQ(root.st_qual, platform::Quality::High);

    tap("mc_7");
    ASSERT_EQ(club::panel(root), Panel::Language);
    tap("mc_4");
    // The choice has to arrive in three places: the running game, the store, where it is kept as
    // the language's number in text, and the panel that is shown again.
    EXPECT_EQ(root.langue, texts::Language::German);
    EXPECT_EQ(root.platform.store.read("langue"), "4");
    EXPECT_EQ(club::panel(root), Panel::Options);
    // The expected title is worded after `langue` has changed, so it is the German one. A panel
    // that kept the words it had before the choice would fail here.
    EXPECT_EQ(get("interr.panell.boxx_3.title_1.txx"),
              shell::tx(root, texts::Text::Options, shell::Case::Upper));
    tap("mc_0");
    EXPECT_EQ(club::panel(root), Panel::GameMenu);
}

TEST_F(ClubMenus, TheLockCodeReadOutShowsOnlyForTesting) {
    enter();
    // The reference is held across frames, which works because the HUD stays open through the
    // whole test. The read-out shows the number of the enum value, 4 for `Banner`, and not its
    // name.
    const stage::Node& readOut = *game.game().find("interr.panell.boxx_1.lockCode").node;
    EXPECT_FALSE(readOut.shown());
    root.testing = true;
    root.lockCode = shell::Block::Banner;
    game.frames(1);
    EXPECT_TRUE(readOut.shown());
    EXPECT_EQ(get("interr.panell.boxx_1.lockCode"), "lockCode : 4");
}

TEST_F(ClubMenus, TheHiddenPressesOfOneOpeningLeadToTheTimeSkip) {
    enter();
    const int presses = root.platform.settings.developer.hiddenPresses;
    show(Panel::GameMenu);
    // Starting at 1 makes this one press short of the number needed. With a setting of 5 it
    // presses 4 times, reopens the menu, presses once, then 4 times more. Only those last 5 belong
    // to one opening, so only they lead to the time skip. The setting must be at least 2, or the
    // single press in the middle would already be enough.
    for (int press = 1; press < presses; ++press) tap("mc_boobs");
    EXPECT_EQ(club::panel(root), Panel::GameMenu);
    show(Panel::Hud);
    show(Panel::GameMenu);
    tap("mc_boobs");
    EXPECT_EQ(club::panel(root), Panel::GameMenu) << "the count starts again with each opening";
    for (int press = 1; press < presses; ++press) tap("mc_boobs");
    EXPECT_EQ(club::panel(root), Panel::TimeSkip);
}

/// A social service that signs in at once, and answers a request for the profile only when the test says.
struct Social : platform::SocialNetwork {
    bool supportsFacebook() const override { return facebook; }
    void startFacebook(std::string_view /*appId*/, std::string_view /*option*/) override {}
    bool signedIn() const override { return signIns > 0; }
    void signIn(const std::vector<std::string>& /*permissions*/) override { ++signIns; }
    void requestOwnProfile(std::function<void(const platform::ProfileAnswer&)> onAnswer) override {
        waiting = std::move(onAnswer);
    }
    void poll() override {}

    // Emptying `waiting` before the call means that a new request made from inside the callback is
    // kept and not wiped afterwards. It also lets tests read `waiting` as "a request is open".
    // Call it only while a request is open, since calling an empty `std::function` throws.
    void answer(platform::ProfileAnswer profile) { std::exchange(waiting, nullptr)(profile); }

    bool facebook = true;
    int signIns = 0;
    std::function<void(const platform::ProfileAnswer&)> waiting;
};

class GameMenuConnect : public ClubMenus {
protected:
    GameMenuConnect() { services().social = &social; }
    // `social` is a member of this fixture and is destroyed before the base fixture is. The
    // pointer is taken out here so that nothing that runs during the base's teardown can reach a
    // service that is gone.
    ~GameMenuConnect() override { services().social = nullptr; }
    platform::Services& services() { return const_cast<platform::Services&>(root.platform.services); }
    std::string problem() { return get("interr.panell.boxx_2.txx_1"); }

    Social social;
};

TEST_F(GameMenuConnect, IsOfferedOnlyWhileAProfileCanBeHadAndNoneIsLinked) {
    struct Case {
        const char* what;
        bool service;
        bool facebook;
        std::string linked;
    };
    enter();
    // `signIns` is never set back between the cases, so the one that may sign in has to come last:
    // the first three expect a count of 0 and "free" expects 1.
    for (const Case& shown :
         {Case{"no social service", false, true, ""}, Case{"no Facebook", true, false, ""},
          Case{"linked already", true, true, "p-1"}, Case{"free", true, true, ""}}) {
        services().social = shown.service ? &social : nullptr;
        social.facebook = shown.facebook;
        root.facebookProfileId = shown.linked;
        show(Panel::GameMenu);
        const bool offered = std::string_view(shown.what) == "free";
        EXPECT_EQ(button("mc_2").enabled(), offered) << shown.what;
        EXPECT_EQ(button("mc_2").iconn(), static_cast<int>(widgets::Icon::Connect));
        EXPECT_EQ(get("interr.panell.boxx_2.mc_2.allVars.txx"), "Connect");
        // Even a press written by code asks nothing of a service that cannot link.
        button("mc_2").act = true;
        // Long enough to pass the four seconds after which a profile is asked for, and short of
        // the end of the wait for an answer. In the "free" case the menu is therefore still
        // waiting, and no profile is linked yet.
        game.frames(200);
        EXPECT_EQ(social.signIns, offered ? 1 : 0) << shown.what;
        EXPECT_EQ(root.facebookProfileId, shown.linked) << shown.what;
        show(Panel::Hud);
    }
}

TEST_F(GameMenuConnect, SignsInAsksForTheProfileFourSecondsLaterAndSaysWhenNoneComes) {
    enter();
    show(Panel::GameMenu);
    tap("mc_2");
    EXPECT_EQ(social.signIns, 1);
    EXPECT_FALSE(button("mc_2").enabled()) << "busy";
    // The waits are counted at 30 frames a second, so four seconds are 120 frames, and the tap
    // itself plays about 25 of them. 25 + 80 = 105 is still too early for the request, and 30
    // frames more make 135, which is past it.
    game.frames(80);
    EXPECT_FALSE(social.waiting) << "not before four seconds";
    game.frames(30);
    ASSERT_TRUE(social.waiting);
    // An answer with an error ends the attempt at once, without the long wait, and sets the button
    // free for the next try.
    social.answer({.error = "cancelled"});
    game.frames(1);
    EXPECT_EQ(problem(), shell::tx(root, texts::Text::ConnectionProblem));
    EXPECT_TRUE(button("mc_2").enabled()) << "it may be tried again";
    EXPECT_EQ(root.facebookProfileId, "");

    // No answer at all: the menu waits twelve seconds for it.
    tap("mc_2");
    // A new attempt clears the message of the last one, so the text seen later in this test comes
    // from this attempt.
    EXPECT_EQ(problem(), "");
    // Four seconds before the request and twelve after it make 120 + 360 = 480 frames. With the
    // tap's 25, this stops at 465, just before the end, and the next 30 frames reach 495, just
    // after it.
    game.frames(100 + 340);
    EXPECT_EQ(problem(), "");
    game.frames(30);
    EXPECT_EQ(problem(), shell::tx(root, texts::Text::ConnectionProblem));
    EXPECT_TRUE(button("mc_2").enabled());

    tap("mc_2");
    game.frames(110);
    social.answer({.profileIds = {"p-7"}});
    game.frames(1);
    // One answer sets three things: the linked profile, the user name, and the id in storage,
    // which a later Connect can use without signing in.
    EXPECT_EQ(root.facebookProfileId, "p-7");
    EXPECT_EQ(root.username, "p-7");
    EXPECT_EQ(shell::storedProfileId(root), "p-7");
    EXPECT_FALSE(button("mc_2").enabled()) << "linked";
    EXPECT_EQ(problem(), "");
}

TEST_F(GameMenuConnect, TakesAProfileThatComesAfterTheWaitAndTakesBackWhatItSaid) {
    enter();
    show(Panel::GameMenu);
    tap("mc_2");
    game.frames(120 + 360);
    ASSERT_EQ(problem(), shell::tx(root, texts::Text::ConnectionProblem));
    // The menu has already given up, but the service still holds the callback. Giving up therefore
    // only shows the message, and a late profile is still linked and the message removed, as long
    // as the menu stays open.
    social.answer({.profileIds = {"p-7"}});
    game.frames(1);
    EXPECT_EQ(root.facebookProfileId, "p-7");
    EXPECT_EQ(problem(), "");
}

/// Closed while it signs in, or while it waits for the profile: a profile that comes then links nothing,
/// and the menu opened again links one as before.
TEST_F(GameMenuConnect, LeftWhileItWaitsLinksNothingAndConnectsWhenItComesBack) {
    enter();
    // The two waits fall on either side of the request at 120 frames: 60 leaves during the
    // sign-in, when there is nothing to answer yet, and 130 leaves 10 frames after the request.
    // The 25 taken off are the frames that the tap has played.
    for (const int waited : {60, 130}) {
        show(Panel::GameMenu);
        tap("mc_2");
        game.frames(waited - 25);
        EXPECT_EQ(social.waiting != nullptr, waited > 120) << waited;
        show(Panel::Hud);
        // The answer comes after the menu has closed, so the callback must cope with its panel
        // being gone and must leave the running game and the stored id alone.
        if (social.waiting) social.answer({.profileIds = {"p-7"}});
        game.frames(1);
        EXPECT_EQ(root.facebookProfileId, "") << waited;
        EXPECT_EQ(root.username, "") << waited;
        EXPECT_EQ(shell::storedProfileId(root), "") << waited;
    }
    show(Panel::GameMenu);
    ASSERT_TRUE(button("mc_2").enabled());
    tap("mc_2");
    game.frames(100);
    social.answer({.profileIds = {"p-7"}});
    game.frames(1);
    EXPECT_EQ(root.facebookProfileId, "p-7");
    EXPECT_EQ(shell::storedProfileId(root), "p-7");
}

/// Its line under the buttons: that no profile came, or that the profile holds a game further on, which only
/// a server can say and is put in here the same way.
TEST_F(GameMenuConnect, SaysWhatStoppedItUnderItsButtonsInEveryLanguage) {
    enter();
    desktop::Typesetter typesetter;
    for (const texts::Language language : texts::allLanguages) {
        root.langue = language;
        show(Panel::GameMenu);
        tap("mc_2");
        // With the tap's 25 frames this makes 125, just past the 120 after which the profile is
        // asked for. `answer` needs that request to be open.
        game.frames(100);
        social.answer({.error = "cancelled"});
        game.frames(1);
        // The failed attempt makes the menu put up its real line, and the other wording is then
        // written into the same field. Both are measured with the field's own font, size and
        // place.
        auto& line = dynamic_cast<stage::TextField&>(*game.game().find("interr.panell.boxx_2.txx_1").node);
        ASSERT_EQ(line.text(), shell::tx(root, texts::Text::ConnectionProblem));
        for (const texts::Text said :
             {texts::Text::ConnectionProblem, texts::Text::ProfileHoldsAGameFurtherOn}) {
            line.setText(shell::tx(root, said));
            const std::string what =
                fmt::format("{} {}", texts::languageCode(language), static_cast<int>(said));
            const desktop::TextFit fit = typesetter.measure(line.block(), texts::languageCode(language));
            EXPECT_FALSE(fit.overflows || fit.breaksWord || fit.lacksGlyphs) << what;
            // The measured ink is in the field's own coordinates, so it is carried to the stage
            // before it is compared with the button. Stage y grows downwards, so the top of the
            // ink has to be at or below the button's lower edge.
            const stage::Rect ink = line.stageMatrix()(fit.ink);
            widgets::Button& leave = button("mc_0");
            EXPECT_GE(ink.y, leave.toStage().y + leave.box().bottom()) << what;
        }
        show(Panel::Hud);
    }
}

TEST_F(GameMenuConnect, TakesAProfileLinkedOnThisMachineBeforeWithoutSigningIn) {
    root.facebookProfileId = "p-3";
    // Storing takes the id from `root`, so it is set for this call and cleared again afterwards.
    // That leaves the state of a later run: the id is in storage, but nothing is linked in the
    // game.
    shell::storeProfileId(root);
    root.facebookProfileId = "";
    enter();
    show(Panel::GameMenu);
    ASSERT_TRUE(button("mc_2").enabled());
    tap("mc_2");
    EXPECT_EQ(social.signIns, 0);
    EXPECT_EQ(root.facebookProfileId, "p-3");
    EXPECT_EQ(root.username, "p-3");
    EXPECT_FALSE(button("mc_2").enabled());
}

/// Connect in the club: the game being played is the profile's on the server at once, so another machine
/// continues it, unless the server holds a game of the profile's that is further on.
class ConnectFromTheClub : public testing::Scenario {
protected:
    // The server's settings are assigned first and the profile id after them, because the
    // assignment replaces the whole settings object.
    ConnectFromTheClub() {
        options.settings = server.settings();
        options.settings.social.profileId = "player-9";
    }
    // The body of a destructor runs before the members are destroyed, so the game is dealt with
    // while the server it talks to still exists.
    ~ConnectFromTheClub() override { restart(); }

    /// A new game in the club, with no profile linked in this run.
    void playNewGame() {
        run("until gotoPlace 1 2000; settle");
        // The tutorial flags, the facade's level and the cash are written in the main menu, before
        // the loading starts, so that the club comes up with them already in place.
        for (int step : oneTo(shell::tutorialCount)) root().userVars.setFlag(key::tuto(step), true);
        root().userVars[key::level(shell::Item::Facade)] = 1;
        root().userVars[key::cash] = 4321;
        shell::gotoLoadingGameplay(root());
        run("until gotoPlace 4 300; frames 30");
    }
    /// The record that the server holds for the profile.
    std::optional<std::string> cloudRecord() {
        // This asks the server directly and not through the game, so it tells what was really
        // saved there. The result is empty when the fetch fails.
        return testing::fetch(
            http,
            {.url = server.settings().server.httpsUrl + "/prod/vl/json.php?username=player-9", .form = ""});
    }

    // `server` must stay declared before `http`: members are built in the order of their
    // declaration, and the client is made from the server's settings.
    testing::TestServer server;
    desktop::CurlHttp http{server.settings()};
};

TEST_F(ConnectFromTheClub, SendsTheGameToTheServerForAnotherMachineToContinue) {
    playNewGame();
    // The game menu holds the club, so no automatic save comes before the one that Connect sends.
    run("back; frames 25; tap interr.panell.boxx_2.mc_2; frames 140; settle; frames 1");
    EXPECT_EQ(get("facebookProfileId"), "player-9");
    EXPECT_EQ(get("interr.panell.boxx_2.mc_2.frame"), "4") << "linked";
    // Read from the game after linking, and not assumed to be the 4321 it began with, so the other
    // machine is compared with the amount that was actually played.
    const double cash = number("userVars.cash");

    const testing::TempDir elsewhere;
    restart();
    // A fresh data directory stands for the other machine. Nothing is saved there, so the cash
    // found later can only have come from the server.
    options.dataDir = elsewhere.path();
    run("until gotoPlace 1 2000; until menuu.frame 1 400; frames 3");
    run("tap menuu.boxx_1.mc_1; frames 12; tap menuu.boxx_6.mc_1; frames 12; tap menuu.boxx_8.mc_2");
    run("until menuu.frame 6 200; frames 2; settle; frames 2");
    EXPECT_EQ(get("gotoPlace"), "2");
    EXPECT_EQ(number("userVars.cash"), cash);
}

/// Linked on this machine before, the profile's game went on elsewhere; here a new game went past the
/// connect page with Skip. Connect sends it nowhere, and says where the other game is played.
TEST_F(ConnectFromTheClub, LeavesAGameOfTheProfileFurtherOnAsItIsAndSaysWhereToPlayIt) {
    // The time stamp of 1 is far older than the new game's, and the record still counts as further
    // on. The newer game does not win by being newer.
    const std::string furtherOn =
        R"({"username":"player-9","cash":98765,"gold":12,"safeCash":0,"clubValue":5000000,"timeStamp":1})";
    // The record is put on the server before the game starts and read back as `kept`, which gives
    // the last check something to compare with. It is percent-encoded because the JSON travels as
    // one value of a form.
    ASSERT_TRUE(testing::fetch(http, {.url = server.settings().server.httpsUrl + "/prod/vl/save.php?save=1",
                                      .form = "data=" + platform::percentEncode(furtherOn)}));
    const std::optional<std::string> kept = cloudRecord();
    ASSERT_TRUE(kept);
    playNewGame();
    // With the id in storage but not linked, Connect goes straight to the server. The runs below
    // therefore need no four-second wait for a sign-in.
    root().facebookProfileId = "player-9";
    shell::storeProfileId(root());
    root().facebookProfileId = "";

    // A server that cannot be reached says nothing of the profile's game: nothing is linked either.
    server.stop();
    run("back; frames 25; tap interr.panell.boxx_2.mc_2; settle; frames 1");
    EXPECT_EQ(get("interr.panell.boxx_2.txx_1"), shell::tx(root(), texts::Text::ConnectionProblem));
    EXPECT_EQ(get("facebookProfileId"), "");
    server.start();

    // The second try is made in the same open menu. The message has to change from the connection
    // problem to the one about the other game, so a message left over from the first try would
    // fail.
    run("tap interr.panell.boxx_2.mc_2; settle; frames 1");
    EXPECT_EQ(get("interr.panell.boxx_2.txx_1"), shell::tx(root(), texts::Text::ProfileHoldsAGameFurtherOn));
    EXPECT_EQ(get("facebookProfileId"), "");
    EXPECT_EQ(get("username"), "");
    EXPECT_NE(get("interr.panell.boxx_2.mc_2.frame"), "4") << "it may be tried again";
    // The club's saves stay on this machine.
    run("tap interr.panell.boxx_2.mc_1; frames 400; settle");
    // By now the club has had 400 frames to save in. The whole record is compared, so a single
    // changed field would show.
    EXPECT_EQ(cloudRecord(), kept);
}

TEST_F(ClubMenus, TheDiscountBadgeShowsTheDiscountFollowedByAPercentSign) {
    enter();
    for (const auto& [discount, shown] : {std::pair{25.0, "25%"}, std::pair{0.0, ""}}) {
        root.rabate = discount;
        shell::rabateGo(root);
        show(Panel::ExteriorUpgrade);
        // A discount of 0 hides the badge altogether, so its text is read only while it is shown,
        // and an empty string stands for the hidden badge.
        const bool shownAtAll = game.game().find("interr.panell.boxx_53.rabate").node->shown();
        EXPECT_EQ(shownAtAll ? get("interr.panell.boxx_53.rabate.txx") : "", shown);
        show(Panel::Hud);
    }
}

TEST_F(ClubMenus, TheUserIdShowsOnlyWhileThePointerIsNearTheBottom) {
    root.username = "1234";
    enter();
    show(Panel::GameMenu);
    // The id is hidden with the pointer at a height of 300 and shown at 440, so the limit lies
    // somewhere between the two.
    root.display.input().move({400, 300});
    game.frames(2);
    EXPECT_EQ(get("interr.panell.boxx_2.userIdTxx"), "");
    root.display.input().move({400, 440});
    game.frames(2);
    EXPECT_EQ(get("interr.panell.boxx_2.userIdTxx"), "USER ID : 1234");
}

TEST_F(ClubMenus, TheTimeSkipNeverGoesBelowNothingAndReentersTheClubThatManyHoursLater) {
    enter();
    show(Panel::TimeSkip);
    EXPECT_EQ(get("interr.panell.boxx_27.title_1.txx"), "TIME SKIP");
    // These taps try to go below zero. The 23 reached further down also shows that the count
    // itself is held at zero and not just its text, because hours owed from here would make it
    // smaller.
    tap("mc_2");
    tap("mc_1");
    EXPECT_EQ(get("interr.panell.boxx_27.txx_1"), "0 HOURS");
    tap("mc_4");
    tap("mc_4");
    tap("mc_2");
    EXPECT_EQ(get("interr.panell.boxx_27.txx_1"), "23 HOURS");
    const double stamp = userVars[key::timeStamp];
    pressBackKey();
    // Hours are skipped by moving the time stamp back, so that on the next entry more time seems
    // to have passed. It is in milliseconds: 23 hours are 82,800,000. The margin of 2,000 allows
    // for the stamp being written again meanwhile.
    EXPECT_NEAR(userVars[key::timeStamp], stamp - 23 * 3600 * 1000.0, 2000);
    EXPECT_NE(root.gotoPlace, shell::Place::Club);
}

TEST_F(ClubMenus, TheLeavePanelIgnoresTheBackKeyAndLeavesOnlyWhenConfirmed) {
    enter();
    show(Panel::GameMenu);
    pressBackKey();
    EXPECT_EQ(club::panel(root), Panel::LeaveGame);
    // The first back key opened this panel, and the second must neither confirm nor close it. Only
    // its own buttons lead on.
    pressBackKey();
    EXPECT_EQ(club::panel(root), Panel::LeaveGame);
    tap("mc_1");
    EXPECT_EQ(club::panel(root), Panel::GameMenu);
    tap("mc_0");
    tap("mc_2");
    EXPECT_EQ(root.gotoPlace, shell::Place::MainMenu);
}

/// The Yes and No of the confirmation that `page` shows, from the left: "No Yes" is the game's order.
std::string answersFromTheLeft(const stage::Node& page) {
    std::vector<std::pair<double, std::string>> answers;
    // Buttons are told by their icon and placed by their x on the stage, so neither their names
    // nor their order among the children matters. Only direct children are looked at. With No at x
    // 200 and Yes at x 400, sorting gives "No Yes".
    for (const auto& child : page.asClip()->children()) {
        const auto* button = dynamic_cast<const widgets::Button*>(child.get());
        if (button == nullptr || !button->shown()) continue;
        if (button->iconn() == static_cast<int>(widgets::Icon::Yes))
            answers.emplace_back(button->toStage().x, "Yes");
        if (button->iconn() == static_cast<int>(widgets::Icon::No))
            answers.emplace_back(button->toStage().x, "No");
    }
    std::ranges::sort(answers);
    std::string order;
    for (const auto& [x, answer] : answers) order += (order.empty() ? "" : " ") + answer;
    return order;
}

TEST_F(ClubMenus, BothLeaveConfirmationsPutNoOnTheLeftAndYesOnTheRight) {
    enter();
    show(Panel::LeaveGame);
    EXPECT_EQ(answersFromTheLeft(*game.game().find("interr.panell.boxx_5").node), "No Yes")
        << "the game menu's";
    shell::gotoSubMenu(root);
    game.frames(10);
    // Writing the frame goes straight to the leave page without tapping through the map.
    game.game().find("submenuu.frame").write(static_cast<int>(frontend::SubPage::Leave));
    game.frames(40);
    EXPECT_EQ(answersFromTheLeft(*game.game().find("submenuu.boxx_5").node), "No Yes") << "the rank map's";
}

TEST_F(ClubMenus, TheBossCardLeadsToTheMenu) {
    enter();
    show(Panel::BossCard);
    pressBackKey();
    EXPECT_EQ(club::panel(root), Panel::GameMenu);
}

TEST_F(ClubMenus, TheSeizureNoticeHasNoWayBackAndTheGetCashPanelReturnsToTheHud) {
    enter();
    show(Panel::Seizure);
    pressBackKey();
    EXPECT_EQ(club::panel(root), Panel::Seizure);
    show(Panel::Hud);
    tap("plus_1");
    EXPECT_EQ(club::panel(root), Panel::GetCash);
    tap("mc_0");
    EXPECT_EQ(club::panel(root), Panel::Hud);
}

TEST_F(ClubMenus, OfTwoNumbersWrittenInOneFrameOnlyTheLastIsBuilt) {
    enter();
    show(Panel::GameMenu);
    // Opening a panel only notes its number, and the panel is built when the next frame is played.
    // The HUD's number is replaced before that, so its node must not exist at all.
    club::openPanel(root, Panel::Hud);
    club::openPanel(root, Panel::TopClubs);
    game.frames(1);
    EXPECT_EQ(game.game().find("interr.panell.boxx_1").node, nullptr);
    EXPECT_NE(game.game().find("interr.panell.boxx_8").node, nullptr);
}

TEST_F(ClubMenus, TheRankingIsReadFromTheOfficeAndLeadsBackThere) {
    enter();
    show(Panel::Office);
    tap("mc_3");
    ASSERT_EQ(club::panel(root), Panel::TopClubs);
    EXPECT_TRUE(
        game.game().find("interr.panell.boxx_8.boxx_1.mc_" + std::to_string(root.rank)).node->shown());
    tap("mc_0");
    EXPECT_EQ(club::panel(root), Panel::Office);
}

TEST_F(ClubMenus, AnAchievementIsPickedOnlyByAFreshPressOnOneThatWaits) {
    userVars[key::ac(1)] = 3;
    userVars[key::ac(2)] = 2;
    enter();
    show(Panel::Achievements);
    // The button's place is taken while the panel is open, so the pointer can later be held down
    // on that very spot before the panel opens again.
    const stage::Point waits = game.game().find("interr.panell.boxx_17.boxx.mc_2.btMc").node->toStage();
    show(Panel::Hud);
    // A press that began in the club view, where the achievement waits in the list.
    root.display.input().press(waits);
    game.frames(3);
    club::openPanel(root, Panel::Achievements);
    // The press is still held when the achievement appears under it. Being down is not enough: the
    // press has to begin while the panel is open.
    game.frames(25);
    EXPECT_EQ(club::panel(root), Panel::Achievements) << "the press began before the panel opened";
    root.display.input().release();
    game.frames(3);

    tap("boxx.mc_1.btMc");
    EXPECT_EQ(club::panel(root), Panel::Achievements) << "collected already";
    tap("boxx.mc_2.btMc");
    EXPECT_EQ(club::panel(root), Panel::AchievementDone);
    tap("mc_1");
    EXPECT_EQ(club::panel(root), Panel::Achievements);
    // Going back without sharing leaves the value at 2, so the achievement still waits and can be
    // picked again. A value of 3 means it has been collected.
    EXPECT_EQ(userVars[key::ac(2)], 2);
    tap("boxx.mc_2.btMc");
    EXPECT_EQ(club::panel(root), Panel::AchievementDone);
}

TEST_F(ClubMenus, TheShareAddressEncodesEveryValueAndNeedsItsHost) {
    enter();
    EXPECT_EQ(shareAddress(root, 3), "") << "no dialog host, no address";
    settings().social.dialogUrl = "https://social.test";
    // The `&` and `=` would start a new parameter if they were written as they are. Encoded, they
    // stay inside the value: `7%26x%3D1`.
    settings().social.shareAppId = "7&x=1";
    settings().social.homeUrl = "https://social.test/";
    // The pictures are counted from 0 and the achievements from 1, so achievement 3 uses picture
    // 2.
    settings().social.sharePictures[2] = "https://pics.test/3.png";
    settings().server.httpUrl = "http://maker.test";
    const std::string address = shareAddress(root, 3);
    EXPECT_THAT(address, ::testing::StartsWith(
                             "https://social.test/dialog/"
                             "feed?app_id=7%26x%3D1&link=http%3A%2F%2Fmaker.test%2Fprod%2Fredirection%"
                             "2Fvelmora.php&picture=https%3A%2F%2Fpics.test%2F3.png&name=I%20GOT%20%3A%20"));
    EXPECT_THAT(address, ::testing::EndsWith("&caption=VELMORA&description=TRY%20TO%20COMPLETE%20IT%21&"
                                             "redirect_uri=https%3A%2F%2Fsocial.test%2F&display=popup"));
    EXPECT_EQ(address.find(' '), std::string::npos);
}

TEST_F(ClubMenus, SharingAndRatingPayAfterTheirWaitAndMarkTheRewardTaken) {
    userVars[key::ac(4)] = 2;
    settings().store.listingUrl = "https://store.test/velmora";
    enter();
    show(Panel::Achievements);
    tap("boxx.mc_4.btMc");
    tap("mc_2");
    game.frames(40);
    EXPECT_EQ(userVars[key::cash], 250000) << "not before its wait";
    game.frames(60);
    EXPECT_EQ(userVars[key::ac(4)], 3);
    // Sharing pays 500 on top of 250,000, and the rating below pays 2,000 more, which makes
    // 252,500. The exact sums also show that neither reward is paid twice.
    EXPECT_EQ(userVars[key::cash], 250500);
    EXPECT_EQ(club::panel(root), Panel::Achievements);

    show(Panel::RatingOffer);
    EXPECT_EQ(button("mc_2").url, "https://store.test/velmora");
    tap("mc_2");
    game.frames(100);
    EXPECT_EQ(userVars[key::cash], 252500);
    EXPECT_EQ(userVars[key::rateGame], 2);
    EXPECT_EQ(club::panel(root), Panel::Hud);
    EXPECT_FALSE(root.pausedd);
}

}  // namespace
}  // namespace velmora::interface
