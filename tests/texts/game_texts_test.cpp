/*
 * Checks how the texts are looked up, how a damaged language file is reported, which numbers count
 * as languages, and how texts are put in capitals. The lookups run on the real assets, while the
 * damage is done to a temporary copy. Unknown numbers give an empty text, unknown names a null
 * pointer, and a broken file an exception.
 */
#include "texts/game_texts.h"

#include <gmock/gmock.h>

#include <fstream>
#include <limits>

#include "support/paths.h"
#include "texts/upper_case.h"

namespace velmora::texts {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class GameTextsTest : public ::testing::Test {
protected:
    // Has to stand before texts, which is built from it: members are initialised in the order of
    // declaration.
    const std::filesystem::path folder = testing::assetsDir() / "texts";
    const GameTexts texts{folder};
};

TEST_F(GameTextsTest, ReadsEachFamilyByLanguageAndNumberOrByName) {
    EXPECT_EQ(texts.text(Language::English, Text::Play), "Play");
    EXPECT_EQ(texts.achievement(Language::English, 18), "Invite Doruv and a DJ.");
    EXPECT_EQ(texts.gift(Language::Spanish, GiftText::Instruction), "Elige un regalo");
    EXPECT_EQ(texts.tool(Language::German, ToolText::TimeSkip), "Zeitsprung");
    EXPECT_THAT(texts.find("txx_6_22"), ::testing::Pointee(std::string("Jouer")));
    // Compares addresses: a lookup by name must give the very string that the lookup by number
    // refers to.
    EXPECT_EQ(texts.find("dial_1_34"), &texts.line(Language::English, Line::FirstVisit1));
    EXPECT_EQ(texts.find("ac_10_3"), &texts.achievement(Language::Russian, 3));
}

TEST_F(GameTextsTest, ANumberWithNoEntryGivesTheEmptyText) {
    EXPECT_EQ(texts.text(Language::English, Text{textCount + 1}), "");
    EXPECT_EQ(texts.line(Language::English, Line::None), "");
    EXPECT_EQ(texts.achievement(Language::English, -1), "");
    EXPECT_EQ(texts.text(Language{languageCount + 1}, Text::Play), "");
}

// Besides broken syntax, the names cover numbers just out of range, such as language 12, a leading
// zero, and 4294967297, which is 2^32 + 1 and would wrap to 1 in 32 bits.
TEST_F(GameTextsTest, FindsNothingUnderAMalformedName) {
    for (const char* name :
         {"", "txx", "txx_1", "txx__", "txx_1_", "txx_0_1", "txx_12_1", "txx_1_235", "txx_01_1", "txx_1_-1",
          "txx_1_2x", "txx_1_1_1", "txx_1_4294967297", "dial_1_84", "ac_1_26", "gift_1_1"}) {
        EXPECT_EQ(texts.find(name), nullptr) << name;
    }
}

TEST_F(GameTextsTest, ADamagedInstallationNamesTheFileAndTheCause) {
    const testing::TempDir copy;
    std::filesystem::copy(folder, copy.path());
    const auto expectFailure = [&](const char* cause) {
        EXPECT_THAT([&] { GameTexts{copy.path()}; },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("ko.json"), HasSubstr(cause))));
    };

    const std::pair<const char*, const char*> cases[] = {
        {R"({"interface": {"1": "cut sho)", "not valid JSON"},
        {"[]", "\"interface\" is missing"},
        {R"({"interface": {"1": "a", "3": "c"}})", "has no text 2"},
        {R"({"interface": {"1": 7}})", "has no text 1"},
    };
    for (const auto& [content, cause] : cases) {
        // Each case overwrites the one before. The temporary stream closes at the end of the
        // statement, so the content is on disk before the texts are loaded.
        std::ofstream(copy.path() / "ko.json") << content;
        expectFailure(cause);
    }
    std::filesystem::remove(copy.path() / "ko.json");
    expectFailure("cannot be opened");
}

TEST(LanguageTest, OnlyWholeNumbersFromOneToElevenAreLanguages) {
    EXPECT_EQ(languageFromNumber(1), Language::English);
    EXPECT_EQ(languageFromNumber(11), Language::Vietnamese);
    // 2.5 must not be rounded to a language. 1e300 and NaN fit no integer, and converting them to
    // one is undefined in C++.
    for (const double number : {0.0, 12.0, -1.0, 2.5, 1e300, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(languageFromNumber(number), std::nullopt) << number;
    }
}

TEST(UpperCaseTest, FollowsUnicodeAndLeavesTheRestAlone) {
    // "`" and "{" are the ASCII neighbours of a and z, to catch a range that is one too wide. "ß"
    // becomes two letters, and a byte that is not UTF-8 passes through unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"`a to z{ $ 5", "`A TO Z{ $ 5"},
        {"Ophélia", "OPHÉLIA"},
        {"größte", "GRÖSSTE"},
        {"Стриптизёрша", "СТРИПТИЗЁРША"},
        {"Tiếng Việt đẹp", "TIẾNG VIỆT ĐẸP"},
        {"العب 开始 プレイ 시작", "العب 开始 プレイ 시작"},
        {"bad \xff byte", "BAD \xff BYTE"},
    };
    for (const auto& [text, capitals] : cases) EXPECT_EQ(upperCase(text), capitals);
}

}  // namespace
}  // namespace velmora::texts
