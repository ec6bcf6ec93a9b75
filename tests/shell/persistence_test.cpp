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
    double& cash() { return root->userVars[key::cash]; }
};

TEST_F(LocalSave, OutlivesTheRunAndGainsOnlyLastStage) {
    loadGo(*root);
    EXPECT_FALSE(hasLocalSave(*root));
    EXPECT_EQ(cash(), startingCash);

    root->userVars = *Record::fromJson(R"({"cash":7.25})");
    saveGo(*root);
    cash() = 8;
    restart();
    loadGo(*root);
    EXPECT_EQ(cash(), 7.25);
    EXPECT_EQ(root->userVars[key::lastStage], 1);
    EXPECT_FALSE(root->userVars.has(key::gold));
}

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
    for (const char* value : {"12", "0", "2.5", "[6]", "null"}) {
        for (const char* entry : {"userVars", "langue", "facebookProfileId"}) store->write(entry, value);
        loadLangue(*root);
        EXPECT_EQ(root->langue, texts::Language::English) << value;
        EXPECT_FALSE(hasLocalSave(*root)) << value;
        EXPECT_EQ(storedProfileId(*root), "") << value;
    }
}

// Taken for no saved game, a file whose saved game is no record would lead to a new game, and that game's
// saves would replace the copy before it, which still held the player's progress.
TEST_F(LocalSave, OfTheWrongShapeIsSetAsideAndTheCopyBeforeItLoads) {
    using desktop::FileStore;
    using ::testing::HasSubstr;
    const std::filesystem::path data = folder.path() / "data";
    const std::string previousGame = R"({"userVars":{"cash":7}})";
    for (const char* shape : {"[]", "null", "\"x\"", "5", R"([{"cash":7}])"}) {
        for (const bool bothDamaged : {false, true}) {
            SCOPED_TRACE(std::string(shape) + (bothDamaged ? " in both copies" : " in the current copy"));
            const std::string damaged = std::string(R"({"langue":6,"userVars":)") + shape + "}";
            std::filesystem::remove_all(data);
            testing::writeFile(data / FileStore::fileName, damaged);
            testing::writeFile(data / FileStore::previousFileName, bothDamaged ? damaged : previousGame);

            ::testing::internal::CaptureStderr();
            restart();
            EXPECT_EQ(hasLocalSave(*root), !bothDamaged);
            const std::string told = ::testing::internal::GetCapturedStderr();
            EXPECT_THAT(told, HasSubstr("cannot be used"));
            if (!bothDamaged) {
                EXPECT_THAT(told, HasSubstr("continuing from the previous copy"));
            }

            loadGo(*root);
            EXPECT_EQ(cash(), bothDamaged ? startingCash : 7);
            for (const double saved : {8, 9}) {
                cash() = saved;
                saveGo(*root);
            }
            restart();
            loadGo(*root);
            EXPECT_EQ(cash(), 9);
            EXPECT_EQ(testing::readFile(data / (std::string(FileStore::fileName) + ".damaged-1")), damaged);
            EXPECT_EQ(testing::readFile(data / (std::string(FileStore::previousFileName) + ".damaged-1")),
                      bothDamaged ? damaged : "");
        }
    }
}

class CloudSave : public LocalSave {
protected:
    CloudSave() {
        settings = server.settings();
        restart();
        root->username = profile;
    }

    /// Whether the game went on to the sub-menu.
    bool loadFromCloud(bool stillWanted = true) {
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

    EXPECT_FALSE(loadFromCloud(false));
    EXPECT_EQ(cash(), 9);

    EXPECT_TRUE(loadFromCloud());
    EXPECT_EQ(root->userVars.toJson(), sent);
    EXPECT_EQ(root->userVars.username, profile);
    EXPECT_EQ(root->testBoxx, "load start 6 : 1234.5");

    flushStore(*root);
    loadGo(*root);
    EXPECT_EQ(cash(), 9);
}

TEST_F(CloudSave, YieldsOnlyToTheSamePlayersLaterLocalSave) {
    cash() = 1;
    root->userVars[key::timeStamp] = 1000;
    upload();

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
    for (const char* record : {"{}", R"({"cash":5})", R"({"cash":"much","clubValue":5})"}) {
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

    for (const char* answer :
         {R"({"time":"soon"})", R"({"time":0})", R"({"time":-5})", R"({"time":1e999})", "7", ""}) {
        answerTimeWith(answer);
        requestServerTime(*root);
        testing::settle(*http);
        EXPECT_FALSE(root->timeStampServer) << answer;
    }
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
