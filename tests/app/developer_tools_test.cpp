/*
 * Tests the developer tools through a running game: the variable editor, which opens by a typed
 * code or a long press and reads or writes the field that a path names, and the meter, which shows
 * the frame rate, collects memory and picks the quality. Input goes in as keys, taps and frames,
 * and results are mostly read back by field path. Effects are checked after frames have run, so
 * the frame counts are part of what is tested.
 */
#include "app/developer_tools.h"

#include <gtest/gtest.h>

#include <cmath>

#include "shell/navigation.h"
#include "support/running_club.h"
#include "support/scenario.h"

namespace velmora::testing {
namespace {

class EditorTest : public Scenario {
protected:
    void atMainMenu() { run("until gotoPlace 1 2000; frames 2"); }
    // The cast is to a reference, so a tool of another type throws here instead of giving a null
    // pointer.
    app::VariableEditor& editor() { return dynamic_cast<app::VariableEditor&>(*root().TestToolMc); }
    void type(std::string_view keys) {
        for (const char letter : keys) driver().key(std::string(1, letter));
    }
    bool shown() { return get("TestToolMc.visible") == "1"; }
    /// Fills the path fields from the first, and the value.
    void enter(std::initializer_list<std::string_view> names, std::string_view value = "") {
        // All the path fields are emptied first, or names left from a longer path would be added
        // to a shorter one.
        for (int index = 1; index <= app::VariableEditor::pathLength; ++index)
            field("txx_" + std::to_string(index)).setText("");
        int index = 0;
        for (const std::string_view name : names) field("txx_" + std::to_string(++index)).setText(name);
        field("txx_var").setText(value);
        frames(1);
    }
    app::InputField& field(const std::string& name) {
        return dynamic_cast<app::InputField&>(*editor().child(name));
    }
};

TEST_F(EditorTest, OpensByTheSixLettersInTurnAndThenByTheSpaceBar) {
    atMainMenu();
    EXPECT_FALSE(shown());
    run("key space");
    EXPECT_FALSE(shown());
    // A letter of the code out of turn starts the count again; other keys leave it be.
    for (const auto& [keys, stade] :
         {std::pair{"vel", 4}, {"velx7", 4}, {"vem", 1}, {"vv", 1}, {"velmov", 1}}) {
        set("TestToolMc.debugStade", 1);
        type(keys);
        // The count starts at 1 and rises by one for each right letter, so "vel" gives 4. In
        // "velx7" the last two keys are not in the code and change nothing. In "vv" the second v
        // resets the count to 1 and is not itself taken as a new first letter, which would give 2.
        EXPECT_EQ(number("TestToolMc.debugStade"), stade) << keys;
        EXPECT_FALSE(shown()) << keys;
    }
    // The count is back at 1 after "velmov". The capital R shows that case does not matter for the
    // last letter.
    type("velmoR");
    EXPECT_TRUE(shown());
    EXPECT_EQ(get("TestToolMc.debugActivated"), "2");
    run("key space");
    EXPECT_FALSE(shown());
    // The last letter alone shows it again.
    type("r");
    EXPECT_TRUE(shown());
    run("key space; key space");
    EXPECT_TRUE(shown());
}

TEST_F(EditorTest, TakesItsCodeFromTheSettings) {
    options.settings.developer.editorCode = "qwerty";
    atMainMenu();
    // The e and r that the two codes share come out of turn here, so the count is still at its
    // start when "qwerty" follows.
    type("velmor");
    EXPECT_FALSE(shown());
    type("qwerty");
    EXPECT_TRUE(shown());
}

TEST_F(EditorTest, ALongPressFlipsItOnlyInDeveloperMode) {
    atMainMenu();
    // The frame after the release lets the game see the pointer go up before the next hold begins.
    const auto hold = [this](int count) {
        run("press 790 470");
        frames(count);
        run("release; frames 1");
    };
    hold(400);
    EXPECT_FALSE(shown());

    set("testing", 2);
    // The limit lies between 150 and 151 frames. A hold of 302 is twice 151, so it hides the
    // editor and shows it again.
    hold(150);
    EXPECT_FALSE(shown());
    hold(151);
    EXPECT_TRUE(shown());
    hold(302);
    EXPECT_TRUE(shown());
}

TEST_F(EditorTest, ShowsAndWritesWhatItsPathLeadsTo) {
    atMainMenu();
    type("velmor");
    run("set userVars.cash 1250");
    enter({"userVars", "cash"}, "77");
    // The 77 is only typed so far; the field keeps its value until `bt_2` is tapped.
    EXPECT_EQ(get("TestToolMc.txx"), "1250");
    run("set userVars.cash 1300; frames 1");
    EXPECT_EQ(get("TestToolMc.txx"), "1300");
    run("tap TestToolMc.bt_2");
    EXPECT_EQ(number("userVars.cash"), 77);

    // A path ends at its first empty name.
    enter({"music", "", "cash"}, "3");
    EXPECT_EQ(editor().path(), "music");
    EXPECT_EQ(get("TestToolMc.txx"), get("music"));

    // An empty value is written as 0, blanks around a number are ignored, and text that is no
    // number becomes NaN.
    for (const auto& [value, written] : {std::pair{"", 0.0}, {" 12.5 ", 12.5}, {"lots", NAN}}) {
        enter({"userVars", "cash"}, value);
        editor().write();
        // NaN is not equal even to itself, so that case needs `isnan` on both sides.
        EXPECT_TRUE(number("userVars.cash") == written ||
                    (std::isnan(written) && std::isnan(number("userVars.cash"))))
            << value;
    }

    // A text field takes a number too; a path that leads nowhere shows nothing and changes nothing.
    enter({"testTxx"}, "5");
    editor().write();
    EXPECT_EQ(get("testTxx"), "5");
    run("set userVars.cash 90");
    // `cash` is a number with nothing beneath it, so the third name has nowhere to lead.
    enter({"userVars", "cash", "more"}, "5");
    editor().write();
    EXPECT_EQ(get("TestToolMc.txx"), "");
    EXPECT_EQ(get("userVars.cash"), "90");

    run("tap TestToolMc.bt_1");
    EXPECT_EQ(editor().path(), "");
    EXPECT_EQ(field("txx_var").text(), "");
    EXPECT_EQ(get("TestToolMc.txx"), "");
}

TEST_F(EditorTest, TakesTypedKeysIntoTheFieldThatWasTapped) {
    atMainMenu();
    type("velmor");
    run("tap TestToolMc.txx_1");
    type("userVarsx");
    // Backspace takes off the extra x, and tab moves on to the second path field, where "gold"
    // lands.
    run("key backspace; key tab");
    type("gold");
    run("tap TestToolMc.txx_var");
    type("42");
    run("key enter; frames 1");
    EXPECT_EQ(editor().path(), "userVars.gold");
    EXPECT_EQ(get("userVars.gold"), "42");
    EXPECT_EQ(get("TestToolMc.txx"), "42");
}

class DeveloperClubTest : public RunningClub {};

TEST_F(DeveloperClubTest, TheLockCodeStopsThePeriodicCheckUntilItIsWrittenBack) {
    enter();
    auto& editor = dynamic_cast<app::VariableEditor&>(*root.TestToolMc);
    // The last child is the topmost, so the editor stays above the club.
    EXPECT_EQ(root.children().back().get(), &editor);
    EXPECT_EQ(get("TestToolMc.txx_ck"), "init");

    // Fills only the first path field, so it relies on the others being empty.
    const auto writeLockCode = [&](std::string_view value) {
        dynamic_cast<app::InputField&>(*editor.child("txx_1")).setText("lockCode");
        dynamic_cast<app::InputField&>(*editor.child("txx_var")).setText(value);
        editor.write();
    };
    writeLockCode("2");
    game.frames(1);
    EXPECT_EQ(get("interr.panell.boxx_1.lockCode"), "lockCode : 2");
    // The save timer stands in for the periodic check: it must stay put for 400 frames under the
    // lock code and move within 400 once 0 is written.
    const double saveTimer = root.saveTimer;
    game.frames(400);
    EXPECT_EQ(root.saveTimer, saveTimer);
    writeLockCode("0");
    game.frames(400);
    EXPECT_NE(root.saveTimer, saveTimer);
}

class MeterTest : public Scenario {
protected:
    void intoClub(bool testing) {
        run("until gotoPlace 1 2000; frames 2");
        set("testing", testing ? 2 : 1);
        shell::gotoGameplay(root());
        run("until gotoPlace 4 500; frames 1");
    }
};

TEST_F(MeterTest, ShowsTheRateAndMemoryToDevelopersAndCollectsOnATimer) {
    intoClub(false);
    EXPECT_EQ(get("fps.visible"), "0");
    restart();

    intoClub(true);
    EXPECT_EQ(get("fps.visible"), "1");
    frames(100);
    EXPECT_EQ(get("fps.txx"), "20 FPS");
    EXPECT_NE(get("fps.txx_2"), "");
    // The first test comes after ten seconds; this process uses far more than 25 MB, so each test collects,
    // and the next comes ten times the rate later.
    const int before = driver().device().collections;
    frames(200);
    EXPECT_EQ(driver().device().collections, before + 1);
    // Ten times the 20 FPS shown above. The next 199 frames fall just short of that wait, and 2
    // more carry it past.
    EXPECT_EQ(number("fps.collectionWait"), 200);
    frames(199);
    EXPECT_EQ(driver().device().collections, before + 1);
    frames(2);
    EXPECT_EQ(driver().device().collections, before + 2);
}

TEST_F(MeterTest, ChoosesTheQualityOnlyWhenThePlayerLeftItToTheGame) {
    intoClub(true);
    set("st_qual", 2);
    // Medium differs from the Low expected at the end, so both keeping and changing the quality
    // can be seen. With `st_qual` at 2 it must last 200 frames; at 0 one frame is enough to change
    // it.
    driver().game().root().platform.device.setQuality(platform::Quality::Medium);
    frames(200);
    EXPECT_EQ(driver().device().quality, platform::Quality::Medium);
    set("st_qual", 0);
    frames(1);
    EXPECT_EQ(driver().device().quality, platform::Quality::Low);
}

}  // namespace
}  // namespace velmora::testing
