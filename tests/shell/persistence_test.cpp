/*
 * Checks how a game is kept between runs, in the local store and on the server. The local tests
 * change the record in memory, save or flush it, restart and load, so that what comes back can
 * only have come from the store. The cloud tests add a server and a profile, and wait for the
 * requests to settle before looking at the root. Both kinds feed in damaged or foreign data and
 * check which record is played afterwards, and that a good one is not lost.
 */
#include "shell/persistence.h"

#include "shell/navigation.h"
#include "shell_fixture.h"
#include "support/files.h"
#include "support/test_server.h"

namespace velmora::shell {
namespace {

constexpr double startingCash = 250000;

class LocalSave : public testing::ShellFixture {
protected:
    // Looked up on each call, because loads and restarts replace the record that an older
    // reference would point into.
    double& cash() { return root->userVars[key::cash]; }
};

TEST_F(LocalSave, OutlivesTheRunAndGainsOnlyLastStage) {
    loadGo(*root);
    EXPECT_FALSE(hasLocalSave(*root));
    EXPECT_EQ(cash(), startingCash);

    root->userVars = *Record::fromJson(R"({"cash":7.25,"gold":1,"clubValue":2,"safeCash":3})");
    saveGo(*root);
    // Changed after the save, so the load must give 7.25 again. The record saved has no time
    // played, and the load must not fill it in.
    cash() = 8;
    restart();
    loadGo(*root);
    EXPECT_EQ(cash(), 7.25);
    EXPECT_EQ(root->userVars[key::lastStage], 1);
    EXPECT_FALSE(root->userVars.has(key::timePlayed));
}

// The record in play reaches the store even without a save of its own: cash 1 is set after saveGo,
// yet the flush after the new game began still leaves 1 to load. In the same way, choosing a
// language carries cash 2 to the disk. A new game that is never saved does not replace the old
// one.
TEST_F(LocalSave, IsTheRecordBeingPlayedUntilANewGameReplacesIt) {
    saveGo(*root);
    cash() = 1;
    startNewRecord(*root);
    EXPECT_EQ(cash(), startingCash);
    flushStore(*root);
    loadGo(*root);
    EXPECT_EQ(cash(), 1);

    cash() = 2;
    chooseLanguage(*root, texts::Language::French);
    restart();
    loadGo(*root);
    loadLangue(*root);
    EXPECT_EQ(cash(), 2);
    EXPECT_EQ(root->langue, texts::Language::French);
}

// JSON has no way to write NaN or infinity, and the username holds a byte that is not UTF-8 and a
// quote. Whatever becomes of those values, the cash beside them must come back as 3.
TEST_F(LocalSave, NoValueMakesItUnreadable) {
    for (const double value : {notANumber, HUGE_VAL, -1.7e308, 5e-324, 1e21}) {
        root->userVars[key::gold] = value;
        root->userVars.username = "\xff\"";
        cash() = 3;
        saveGo(*root);
        restart();
        loadGo(*root);
        EXPECT_EQ(cash(), 3) << value;
    }
}

TEST_F(LocalSave, EntriesOfTheWrongKindAreIgnored) {
    // All of these parse as JSON, so it is the kind or range of the value that has to be checked,
    // not just the syntax.
    for (const char* value : {"12", "0", "2.5", "[6]", "null"}) {
        for (const char* entry : {"userVars", "langue", "facebookProfileId"}) store->write(entry, value);
        loadLangue(*root);
        EXPECT_EQ(root->langue, texts::Language::English) << value;
        EXPECT_FALSE(hasLocalSave(*root)) << value;
        EXPECT_EQ(storedProfileId(*root), "") << value;
    }
}

// A store that parses but holds no game to go on from is damage: taken for no saved game, or played on with
// its money lost, it would be saved over the copy before it, which may still hold the player's progress.
TEST_F(LocalSave, ThatHoldsNoUsableGameIsSetAsideForTheCopyBeforeItOrMended) {
    using desktop::FileStore;
    // Sorts the files by what can be rescued: a record with its money, no userVars entry at all, a
    // record whose cash is missing or unusable, or a userVars entry that is not an object.
    enum Holds { AGame, NoGame, ARecord, NoRecord };
    const std::string rest = R"("gold":1,"clubValue":2,"safeCash":3,"timePlayed":77)";
    // Takes raw JSON text, so a string value must bring its own quotes.
    const auto withCash = [&rest](const std::string& cash) {
        return R"({"langue":6,"userVars":{"cash":)" + cash + "," + rest + "}}";
    };
    const std::pair<std::string, Holds> files[] = {
        {R"({"userVars":{"cash":7,)" + rest + "}}", AGame},
        {R"({"langue":1})", NoGame},
        {R"({"langue":1,"userVar":{"cash":7,)" + rest + "}}", NoGame},
        {R"({"userVars":{}})", ARecord},
        {R"({"userVars":{)" + rest + "}}", ARecord},
        {withCash(R"("abc")"), ARecord},
        {withCash("null"), ARecord},
        {withCash("true"), ARecord},
        {withCash("[]"), ARecord},
        {withCash("{}"), ARecord},
        {withCash(R"("NaN")"), ARecord},
        {withCash(R"("1e999")"), ARecord},
        {R"({"userVars":[]})", NoRecord},
        {R"({"userVars":null})", NoRecord},
        {R"({"userVars":"x"})", NoRecord},
        {R"({"userVars":5})", NoRecord},
        {R"({"userVars":[{"cash":7}]})", NoRecord},
    };
    // Indexes copiesBefore and the columns of outcomes, so the order matters. The text for
    // TheSameFile stays empty there, as it depends on the file under test and is filled in by the
    // loop.
    enum Before { Nothing, AGoodGame, TheSameFile, AnEmptyGame };
    const std::string copiesBefore[] = {
        "", R"({"userVars":{"cash":9,"gold":1,"clubValue":2,"safeCash":3,"timePlayed":99,"doruvEvents":2}})",
        "", R"({"userVars":{}})"};

    // Which copy the game goes on from, and which are set aside: the better is kept, a damaged one that is
    // not is set aside, and a kept record without its money takes a new game's.
    enum Kept { None, Main, MainMended, Previous, PreviousMended };
    struct Outcome {
        Kept kept;
        bool mainAside;
        bool previousAside;
    };
    // Rows follow Holds and columns follow Before. For example, a file with userVars null over a
    // good game gives {Previous, true, false}: the main file is set aside and play goes on with
    // cash 9.
    const Outcome outcomes[4][4] = {
        /* AGame */ {{Main, false, false}, {Main, false, false}, {Main, false, false}, {Main, false, true}},
        /* NoGame */
        {{None, false, false}, {Previous, true, false}, {None, false, false}, {PreviousMended, true, false}},
        /* ARecord */
        {{MainMended, false, false},
         {Previous, true, false},
         {MainMended, false, true},
         {MainMended, false, true}},
        /* NoRecord */
        {{None, true, false}, {Previous, true, false}, {None, true, true}, {PreviousMended, true, false}},
    };

    const std::filesystem::path data = folder.path() / "data";
    const std::filesystem::path main = data / FileStore::fileName;
    const std::filesystem::path previous = data / FileStore::previousFileName;
    const auto asideOf = [](std::filesystem::path file) { return file += ".damaged-1"; };
    for (const auto& [file, holds] : files) {
        for (const Before before : {Nothing, AGoodGame, TheSameFile, AnEmptyGame}) {
            const std::string copyBefore = before == TheSameFile ? file : copiesBefore[before];
            SCOPED_TRACE(file + " over " + (copyBefore.empty() ? "nothing" : copyBefore));
            const auto [kept, mainAside, previousAside] = outcomes[holds][before];
            const bool fromPrevious = kept == Previous || kept == PreviousMended;
            const std::string& played = fromPrevious ? copyBefore : file;
            // Files set aside in one case would otherwise be found by the next.
            std::filesystem::remove_all(data);
            testing::writeFile(main, file);
            if (!copyBefore.empty()) testing::writeFile(previous, copyBefore);

            ::testing::internal::CaptureStderr();
            restart();
            EXPECT_EQ(hasLocalSave(*root), kept != None);
            const std::string told = ::testing::internal::GetCapturedStderr();
            const auto tells = [&told](std::string_view words) {
                return told.find(words) != std::string::npos;
            };
            EXPECT_EQ(tells("cannot be used"), mainAside || previousAside) << told;
            EXPECT_EQ(tells("continuing from the previous copy"), fromPrevious) << told;
            EXPECT_EQ(tells("a new game's"), kept == MainMended || kept == PreviousMended) << told;

            loadGo(*root);
            // 7 and 9 tell the main file from the previous copy; a mended record has a new game's
            // cash, so the time played below tells where it came from.
            EXPECT_EQ(cash(), kept == Main ? 7 : kept == Previous ? 9 : startingCash);
            if (kept == None) {
                EXPECT_EQ(root->userVars[key::timePlayed], 0) << "a new game";
            } else if (played.find("timePlayed") == std::string::npos) {
                // Mending replaces only the money: a record that came without a time played stays
                // without one.
                EXPECT_FALSE(root->userVars.has(key::timePlayed));
            } else {
                EXPECT_EQ(root->userVars[key::timePlayed], fromPrevious ? 99 : 77);
            }

            // Two saves give the store the chance to replace both the main file and the previous
            // copy; the files set aside must come through unchanged.
            for (const double saved : {8, 9}) {
                cash() = saved;
                saveGo(*root);
            }
            restart();
            loadGo(*root);
            EXPECT_EQ(cash(), 9);
            EXPECT_EQ(testing::readFile(asideOf(main)), mainAside ? file : "");
            EXPECT_EQ(testing::readFile(asideOf(previous)), previousAside ? copyBefore : "");
        }
    }
}

// The settings have to name the server before the restart, so that the restarted game knows it.
// Tests on LocalSave run without one.
class CloudSave : public LocalSave {
protected:
    CloudSave() {
        settings = server.settings();
        restart();
        root->username = profile;
    }

    /// Whether the game went on to the sub-menu.
    bool loadFromCloud(bool stillWanted = true) {
        // Starting from the main menu makes the sub-menu frame proof that this load moved the game
        // on.
        root->gotoAndStop(timeline::mainMenu);
        loadVarsStart(*root, [stillWanted] { return stillWanted; });
        testing::settle(*http);
        return root->frame() == timeline::subMenu;
    }

    void upload() {
        saveJsonVars(*root);
        testing::settle(*http);
    }

    /// Makes the server give this answer to the time request.
    void answerTimeWith(const std::string& answer) {
        // The game adds its usual time path to httpUrl. With the new base this becomes
        // /prod/orvikApps/prod/vl/time.php, which the promo folder answers with the file written
        // here.
        server.addPromoFile("prod/vl/time.php", answer);
        settings.server.httpUrl = settings.server.promoUrl + "/prod/orvikApps";
    }

    const std::string profile = "10 01&é=+";
    testing::TestServer server;
};

TEST_F(CloudSave, BringsTheWholeRecordBackAndLeavesTheLocalSaveAlone) {
    cash() = 1234.5;
    upload();
    EXPECT_EQ(root->testBoxx, "save 4");
    const std::string sent = root->userVars.toJson();
    cash() = 9;
    saveGo(*root);

    // An answer that is no longer wanted must change neither the frame nor the record.
    EXPECT_FALSE(loadFromCloud(false));
    EXPECT_EQ(cash(), 9);

    EXPECT_TRUE(loadFromCloud());
    EXPECT_EQ(root->userVars.toJson(), sent);
    EXPECT_EQ(root->userVars.username, profile);
    EXPECT_EQ(root->testBoxx, "load start 6 : 1234.5");

    // Unlike a local game in play, a record from the cloud must not be flushed over the local
    // save: 9 comes back, not 1234.5.
    flushStore(*root);
    loadGo(*root);
    EXPECT_EQ(cash(), 9);
}

TEST_F(CloudSave, YieldsOnlyToTheSamePlayersLaterLocalSave) {
    cash() = 1;
    root->userVars[key::timeStamp] = 1000;
    upload();

    // The cloud holds cash 1 at stamp 1000 and the local save cash 2. Only the same owner at 1001
    // wins with 2; an equal or older stamp, or another owner, leaves the cloud's 1.
    const std::tuple<std::string, double, double> cases[] = {
        {profile, 1001, 2}, {profile, 1000, 1}, {profile, 999, 1}, {"somebody else", 1001, 1}};
    for (const auto& [owner, stamp, expectedCash] : cases) {
        root->userVars.username = owner;
        root->userVars[key::timeStamp] = stamp;
        cash() = 2;
        saveGo(*root);
        startNewRecord(*root);
        EXPECT_TRUE(loadFromCloud());
        EXPECT_EQ(cash(), expectedCash) << owner << " at " << stamp;
    }
}

TEST_F(CloudSave, AnAnswerThatIsNoSavedGameChangesNothing) {
    EXPECT_FALSE(loadFromCloud()) << "unknown profile";
    // Cash and clubValue must both be present and be numbers; the last record fails on clubValue
    // alone.
    for (const char* record :
         {"{}", R"({"cash":5})", R"({"cash":"much","clubValue":5})", R"({"cash":5,"clubValue":5})"}) {
        root->userVars = *Record::fromJson(record);
        upload();
        startNewRecord(*root);
        EXPECT_FALSE(loadFromCloud()) << record;
    }
    server.stop();
    EXPECT_FALSE(loadFromCloud()) << "no server";
    EXPECT_EQ(cash(), startingCash);
}

TEST_F(CloudSave, TakesOnlyAUsableServerTime) {
    requestServerTime(*root);
    testing::settle(*http);
    EXPECT_TRUE(root->timeStampServer);
    EXPECT_GT(root->timeStamp, 1e12);

    // The request before has set the flag, so each unusable answer must also clear it. 1e999 is
    // beyond the range of a double.
    for (const char* answer :
         {R"({"time":"soon"})", R"({"time":0})", R"({"time":-5})", R"({"time":1e999})", "7", ""}) {
        answerTimeWith(answer);
        requestServerTime(*root);
        testing::settle(*http);
        EXPECT_FALSE(root->timeStampServer) << answer;
    }
    // A plain 5 is accepted by the same route, so the refusals above were due to the answers
    // themselves.
    answerTimeWith(R"({"time":5})");
    requestServerTime(*root);
    testing::settle(*http);
    EXPECT_EQ(root->timeStamp, 5);
}

TEST_F(LocalSave, WithoutAServerNoRequestIsMade) {
    saveJsonVars(*root);
    loadVarsStart(*root, [] { return true; });
    requestServerTime(*root);
    EXPECT_FALSE(http->busy());
}

}  // namespace
}  // namespace velmora::shell
