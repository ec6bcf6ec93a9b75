#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "club/characters/character.h"
#include "club/overlay/feedback.h"
#include "club/scene/scene.h"
#include "desktop/typesetter.h"
#include "frontend/pages.h"
#include "interface/panel_host.h"
#include "shell/navigation.h"
#include "shell/tables.h"
#include "shell/terms.h"
#include "shell/wording.h"
#include "stage/clip.h"
#include "stage/shapes.h"
#include "stage/stage.h"
#include "support/running_club.h"
#include "texts/game_texts.h"
#include "texts/language.h"

// Opens every panel in every language and sets each of its texts as the window would: a text that does not
// fit its box, needs a word cut in two, lacks a glyph or lies on another text is a fault of that screen.
namespace velmora::interface {
namespace {

using shell::Panel;
using texts::Language;

struct Placed {
    std::string text;
    stage::Rect ink;
};

struct Shown {
    std::vector<Placed> texts;
    /// Padlocks stand over what they lock, so a text under one cannot be read.
    std::vector<stage::Rect> locks;
};

/// Every text shown under `node` and inside `view`, with the ink of its letters on the stage.
void collect(const stage::Node& node, stage::Rect view, desktop::Typesetter& typesetter,
             std::string_view language, Shown& shown, std::vector<std::string>& faults) {
    if (!node.visible || node.alpha <= 0) return;
    if (node.mask) view = view.intersected(node.stageMatrix()(*node.mask));
    if (view.empty()) return;
    if (const auto* image = dynamic_cast<const stage::Image*>(&node)) {
        const stage::Rect drawn = view.intersected(image->stageBounds());
        if (image->picture != nullptr && image->picture->name == "icons/lock" && !drawn.empty())
            shown.locks.push_back(drawn);
        return;
    }
    if (const auto* field = dynamic_cast<const stage::TextField*>(&node)) {
        if (field->text().empty()) return;
        const desktop::TextFit fit = typesetter.measure(field->block(), language);
        const std::string quoted = "\"" + field->text() + "\"";
        if (fit.overflows) faults.push_back(quoted + " does not fit its box");
        if (fit.breaksWord) faults.push_back(quoted + " fits only by cutting a word");
        if (fit.lacksGlyphs) faults.push_back(quoted + " has a character that no font has");
        const stage::Rect ink = view.intersected(field->stageMatrix()(fit.ink));
        if (!ink.empty()) shown.texts.push_back({field->text(), ink});
        return;
    }
    if (const stage::Clip* clip = node.asClip())
        for (const auto& child : clip->children()) collect(*child, view, typesetter, language, shown, faults);
}

/// Two texts overlap where their ink shares more than a sliver: outlines may touch.
bool overlap(const stage::Rect& a, const stage::Rect& b) {
    constexpr double sliver = 2;
    const stage::Rect shared = a.intersected(b);
    return shared.width > sliver && shared.height > sliver;
}

/// A label and its shadow: the same text, a few pixels apart, which reads as one.
bool shadowOf(const Placed& a, const Placed& b) {
    constexpr double offset = 4;
    return a.text == b.text && std::abs(a.ink.x - b.ink.x) <= offset && std::abs(a.ink.y - b.ink.y) <= offset;
}

std::vector<std::string> faultsOf(const stage::Node& screen, desktop::Typesetter& typesetter,
                                  std::string_view language, bool wordless = false) {
    Shown shown;
    std::vector<std::string> faults;
    collect(screen, stage::Rect{0, 0, 800, 480}, typesetter, language, shown, faults);
    const std::vector<Placed>& placed = shown.texts;
    // Every panel has a title or a figure to show; none showing means that it never came in.
    if (placed.empty() && !wordless) faults.push_back("shows no text at all");
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            if (overlap(placed[i].ink, placed[j].ink) && !shadowOf(placed[i], placed[j]))
                faults.push_back("\"" + placed[i].text + "\" lies on \"" + placed[j].text + "\"");
    for (const Placed& text : placed)
        for (const stage::Rect& lock : shown.locks)
            if (overlap(text.ink, lock)) faults.push_back("\"" + text.text + "\" lies under a padlock");
    return faults;
}

/// Panels that are all picture: the billboards lighting up one after another.
constexpr std::array wordless{Panel::Billboard};

/// Lines that a panel shows only once something has happened, in the field that shows them.
struct LaterLine {
    Panel panel;
    const char* field;
    texts::Text text;
};
constexpr std::array laterLines{LaterLine{Panel::GameMenu, "txx_1", texts::Text::ConnectionProblem},
                                LaterLine{Panel::GameMenu, "txx_1", texts::Text::ProfileHoldsAGameFurtherOn}};

class EveryPanel : public testing::RunningClub, public ::testing::WithParamInterface<Language> {};

TEST_P(EveryPanel, ShowsEachTextWholeAndApart) {
    const Language language = GetParam();
    root.langue = language;
    enter();
    desktop::Typesetter typesetter;
    std::vector<std::string> faults;
    for (int number = 1; number <= 56; ++number) {
        const auto panel = static_cast<Panel>(number);
        if (!makePanel(root, number)) continue;
        show(panel);
        const stage::Node* slot = game.game().find("interr.panell").node;
        ASSERT_NE(slot, nullptr);
        const bool pictureAlone = std::ranges::count(wordless, panel) > 0;
        for (const std::string& fault :
             faultsOf(*slot, typesetter, texts::languageCode(language), pictureAlone))
            faults.push_back("panel " + std::to_string(number) + ": " + fault);
        for (const LaterLine& later : laterLines) {
            if (later.panel != panel) continue;
            const std::string field = "interr.panell.boxx_" + std::to_string(number) + "." + later.field;
            dynamic_cast<stage::TextField&>(*game.game().find(field).node)
                .setText(shell::tx(root, later.text));
            for (const std::string& fault : faultsOf(*slot, typesetter, texts::languageCode(language)))
                faults.push_back("panel " + std::to_string(number) + " saying text " +
                                 std::to_string(static_cast<int>(later.text)) + ": " + fault);
        }
        club::openPanel(root, Panel::Hud);
        game.frames(5);
    }
    EXPECT_THAT(faults, ::testing::IsEmpty());
}

/// What the club says without a panel: every dialogue line, every achievement's banner, and the box over
/// each kind of selected character.
TEST_P(EveryPanel, FitsEachLineBannerAndSelectionOverTheClub) {
    const Language language = GetParam();
    root.langue = language;
    for (const shell::StaffType type : shell::staffTypes) {
        const shell::Row row{type, 1};
        userVars.setFlag(key::staff(row), true);
        userVars.setFlag(key::staffShift(row), true);
    }
    enter();
    root.lockCode = shell::Block::Achievements;
    desktop::Typesetter typesetter;
    std::vector<std::string> faults;
    const auto check = [&](std::string_view path, const std::string& what) {
        for (const std::string& fault :
             faultsOf(*game.game().find(path).node, typesetter, texts::languageCode(language), true))
            faults.push_back(what + ": " + fault);
    };
    for (int line = 1; line <= texts::lineCount; ++line) {
        if (root.txx.line(language, static_cast<texts::Line>(line)).empty()) continue;
        club::dialGo(root, static_cast<texts::Line>(line));
        game.frames(1);
        check("interr.dial", "line " + std::to_string(line));
    }
    // The feed with the lines of the bills that fall due and of each object whose upgrade is done; then each
    // banner comes in beside the full feed.
    for (const shell::Bill bill : {shell::Bill::Building, shell::Bill::Alcool, shell::Bill::Taxes})
        userVars[key::billsTimer(bill)] = 1;
    game.frames(40);
    root.staffBillUnspoken = root.clubBillUnspoken = false;
    root.dialOn = texts::Line::None;
    for (const shell::Item item : shell::allItems) {
        userVars[key::upTimer(item)] = 1;
        game.frames(25);
        check("interr.gameplay.activityBoxx",
              "feed after " + std::string(shell::itemNames[static_cast<int>(item)]));
    }
    root.dialOn = texts::Line::None;
    root.activityTimer = 1e9;
    for (int achievement : oneTo(shell::achievementCount)) {
        root.achiv = achievement;
        root.achivTimer = 240;
        game.frames(20);
        check("interr.gameplay.activityBoxx", "feed");
        check("interr.achivs", "banner " + std::to_string(achievement));
        check("interr", "banner " + std::to_string(achievement) + " by the feed");
    }
    for (const int slot : {1, 2, 6, 8, 11}) {
        if (!club::scene(root).character(slot).present()) continue;
        root.persoOn = slot;
        game.frames(2);
        check("interr.gameplay.persoOn", "selection of c_" + std::to_string(slot));
    }
    EXPECT_THAT(faults, ::testing::IsEmpty());
}

/// The staff panels about an employee of each kind, with the longest name there is and large figures; the
/// candidate browser; and the reward of each achievement.
TEST_P(EveryPanel, FitsEachEmployeeCandidateAndAchievement) {
    const Language language = GetParam();
    root.langue = language;
    int longest = 1;
    for (int name = 1; name <= 200 && !shell::givenName(name).empty(); ++name)
        if (shell::givenName(name).size() > shell::givenName(longest).size()) longest = name;
    for (const shell::StaffType type : shell::staffTypes) {
        const shell::Row row{type, 1};
        userVars.setFlag(key::staff(row), true);
        userVars[key::staffName(row)] = longest;
        userVars[key::staffLvl(row)] = 9;
        userVars[key::staffUpTimer(row)] = shell::minutes(5999);
        for (const auto& statistic :
             {key::staffStat_days, key::staffStat_income, key::staffStat_notoriety, key::staffStat_dances})
            userVars[statistic(row)] = 9999999;
    }
    enter();
    desktop::Typesetter typesetter;
    std::vector<std::string> faults;
    const auto check = [&](const std::string& what, int frames) {
        game.frames(frames);
        for (const std::string& fault :
             faultsOf(*game.game().find("interr.panell").node, typesetter, texts::languageCode(language)))
            faults.push_back(what + ": " + fault);
        club::openPanel(root, Panel::Hud);
        game.frames(5);
    };
    for (const shell::StaffType type : shell::staffTypes) {
        const std::string kind = " of type " + std::to_string(static_cast<int>(type));
        root.staff = 1;
        root.staffTypee = type;
        for (const Panel panel : {Panel::EmployeeCard, Panel::Fire, Panel::OutfitShop}) {
            club::openPanel(root, panel);
            check("panel " + std::to_string(static_cast<int>(panel)) + kind, 30);
        }
        // Its bonus lines come in last, from far to the right.
        userVars[key::staffUpTimer({type, 1})] = 0;
        club::openPanel(root, Panel::LevelUp);
        check("panel 21" + kind, 120);
        userVars[key::staffUpTimer({type, 1})] = shell::minutes(5999);

        club::openPanel(root, Panel::Roster);
        check("roster" + kind, 30);
        club::openPanel(root, Panel::Roster);
        game.frames(25);
        const stage::Node* hire = game.game().find("interr.panell.boxx_10.boxx_2.mc_2.mc_2").node;
        root.display.input().press(hire->toStage());
        root.display.input().release();
        game.frames(30);
        EXPECT_TRUE(game.game().find("interr.panell.boxx_10.boxx_1").node->shown()) << kind;
        check("candidates" + kind, 0);
    }
    for (int achievement : oneTo(shell::achievementCount)) {
        root.fromAchivDone = achievement;
        club::openPanel(root, Panel::AchievementDone);
        check("achievement " + std::to_string(achievement), 30);
    }
    EXPECT_THAT(faults, ::testing::IsEmpty());
}

class EveryPage : public ::testing::TestWithParam<Language> {
protected:
    /// Puts `holder` on a position, as the variable editor would, and lets the page come in.
    std::vector<std::string> faultsAt(std::string_view holder, int position, int frames = 40) {
        game.game().find(std::string(holder) + ".frame").write(position);
        game.frames(frames);
        const stage::Node* node = game.game().find(holder).node;
        if (node == nullptr) return {"there is no " + std::string(holder)};
        std::vector<std::string> faults;
        for (const std::string& fault : faultsOf(*node, typesetter, texts::languageCode(GetParam())))
            faults.push_back(std::string(holder) + " " + std::to_string(position) + ": " + fault);
        return faults;
    }

    testing::TestGame game;
    desktop::Typesetter typesetter;
};

TEST_P(EveryPage, ShowsEachTextWholeAndApart) {
    game.root().langue = GetParam();
    game.frames(200);
    std::vector<std::string> faults;
    using frontend::MainPage;
    for (const MainPage page :
         {MainPage::Home, MainPage::Options, MainPage::Language, MainPage::ExistingGame, MainPage::Connect})
        for (const std::string& fault : faultsAt("menuu", static_cast<int>(page))) faults.push_back(fault);
    // The credits roll up from below the screen.
    constexpr int creditsHalfway = 240;
    for (const std::string& fault : faultsAt("menuu", static_cast<int>(MainPage::Credits), creditsHalfway))
        faults.push_back(fault);
    shell::gotoSubMenu(game.root());
    game.frames(10);
    using frontend::SubPage;
    for (const SubPage page : {SubPage::RankMap, SubPage::Options, SubPage::Language, SubPage::Leave})
        for (const std::string& fault : faultsAt("submenuu", static_cast<int>(page))) faults.push_back(fault);
    EXPECT_THAT(faults, ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryPage, ::testing::ValuesIn(texts::allLanguages),
                         [](const auto& info) { return std::string(texts::languageCode(info.param)); });

INSTANTIATE_TEST_SUITE_P(Languages, EveryPanel, ::testing::ValuesIn(texts::allLanguages),
                         [](const auto& info) { return std::string(texts::languageCode(info.param)); });

}  // namespace
}  // namespace velmora::interface
