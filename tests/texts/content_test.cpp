// What every language file has to keep to, so that the screens can treat all languages alike.
#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <gmock/gmock.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "support/paths.h"
#include "texts/game_texts.h"
#include "texts/upper_case.h"

namespace velmora::texts {
namespace {

using ::testing::ContainsRegex;

// One text of one language with its limit. Tests report failures by key, so a key has to name the
// same entry in each language.
struct Entry {
    std::string key;  // "txx 22": the same in every language
    std::string text;
    std::size_t longest;  // in characters: what the family's fields are laid out for
};

// Reads every entry from number 1 up, family after family. The counts and the family order do not
// depend on the language, so index i is the same entry in two lists. The static texts are loaded
// on the first call and shared by later ones.
std::vector<Entry> entriesOf(Language language) {
    static const GameTexts texts(testing::assetsDir() / "texts");
    std::vector<Entry> entries;
    const auto add = [&](const char* family, int count, std::size_t longest, auto read) {
        for (int n = 1; n <= count; ++n)
            entries.push_back({fmt::format("{} {}", family, n), read(n), longest});
    };
    add("txx", textCount, 303, [&](int n) { return texts.text(language, Text{n}); });
    add("dial", lineCount, 111, [&](int n) { return texts.line(language, Line{n}); });
    add("ac", achievementNameCount, 57, [&](int n) { return texts.achievement(language, n); });
    add("gift", giftTextCount, 30, [&](int n) { return texts.gift(language, GiftText{n}); });
    add("tools", toolTextCount, 30, [&](int n) { return texts.tool(language, ToolText{n}); });
    return entries;
}

// Splits UTF-8 into code points, so that lengths count characters, not bytes: "é" is two bytes but
// one character. moveIndex32 steps over a whole surrogate pair; a plain ++i would visit its second
// half again.
std::vector<UChar32> charactersOf(std::string_view text) {
    const auto wide = icu::UnicodeString::fromUTF8(text);
    std::vector<UChar32> characters;
    for (int i = 0; i < wide.length(); i = wide.moveIndex32(i, 1)) characters.push_back(wide.char32At(i));
    return characters;
}

/// The installed families that a language is drawn with: the Latin one, and its own script's.
std::vector<const char*> fontFamiliesOf(Language language) {
    switch (language) {
        case Language::Arabic: return {"Noto Sans", "Noto Sans Arabic"};
        case Language::Chinese: return {"Noto Sans", "Noto Sans CJK SC"};
        case Language::Japanese: return {"Noto Sans", "Noto Sans CJK JP"};
        case Language::Korean: return {"Noto Sans", "Noto Sans CJK KR"};
        default: return {"Noto Sans"};
    }
}

// Pairs a fontconfig object with its own destroy function, which also runs when an ASSERT returns
// early.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Removes from the set what the family can draw, going by the first font that fontconfig lists for
// it. A failed ASSERT leaves only this function, with the set untouched, so the caller goes on and
// reports those characters as missing too.
void eraseCharactersDrawnBy(const char* family, std::set<UChar32>& characters) {
    const Owned<FcPattern> pattern(FcNameParse(reinterpret_cast<const FcChar8*>(family)), FcPatternDestroy);
    const Owned<FcObjectSet> wanted(FcObjectSetBuild(FC_CHARSET, nullptr), FcObjectSetDestroy);
    const Owned<FcFontSet> fonts(FcFontList(nullptr, pattern.get(), wanted.get()), FcFontSetDestroy);
    ASSERT_TRUE(fonts && fonts->nfont > 0) << family << " is not installed";
    // Points into the font's pattern and is not a copy: it must not be destroyed here, and is
    // valid only while fonts lives.
    FcCharSet* glyphs = nullptr;
    ASSERT_EQ(FcPatternGetCharSet(fonts->fonts[0], FC_CHARSET, 0, &glyphs), FcResultMatch);
    std::erase_if(characters, [&](UChar32 character) { return FcCharSetHasChar(glyphs, character); });
}

class ContentTest : public ::testing::TestWithParam<Language> {
protected:
    const std::vector<Entry> entries = entriesOf(GetParam());
};

TEST_P(ContentTest, OnlyTheUnusedEntriesAreEmpty) {
    std::vector<std::string> empty;
    for (const Entry& entry : entries) {
        // all_of is true for no characters at all, so an empty text counts as well as one of mere
        // spaces.
        if (std::ranges::all_of(charactersOf(entry.text), u_isUWhiteSpace)) empty.push_back(entry.key);
    }
    // The match is exact and in the order of entriesOf: a newly blank entry fails, and so does
    // filling one of these without taking it off the list.
    EXPECT_THAT(empty, ::testing::ElementsAre("txx 40", "ac 21", "ac 22", "ac 23", "ac 24", "ac 25"));
}

TEST_P(ContentTest, EveryTextIsOnePlainLineThatFitsItsField) {
    for (const auto& [key, text, longest] : entries) {
        for (const char* sign : {"\n", "\r", "\t", "%", "％", ":", "：", "<", ">", "{", "}"}) {
            EXPECT_EQ(text.find(sign), std::string::npos) << key << " has " << sign;
        }
        EXPECT_FALSE(text.starts_with(' ') || text.ends_with(' ')) << key;
        // The limit is inclusive: a "gift" text of 30 characters passes, one of 31 fails.
        EXPECT_LE(charactersOf(text).size(), longest) << key;
    }
}

TEST_P(ContentTest, TheDollarSignStandsOnlyBesideTheRightAmounts) {
    const std::map<std::string, int> amounts{
        {"txx 18", 500}, {"ac 5", 1'000}, {"ac 6", 10'000}, {"ac 7", 100'000}, {"ac 8", 1'000'000}};
    for (const Entry& entry : entries) {
        const auto amount = amounts.find(entry.key);
        if (amount == amounts.end()) {
            EXPECT_EQ(entry.text.find('$'), std::string::npos) << entry.key;
        } else {
            // For 500 this accepts "$ 500" or " 500 $", the latter also with a no-break space. The
            // guards on either side reject "$ 5000" and "1500 $". Amounts are plain digits, so "$
            // 1,000" does not match 1000.
            EXPECT_THAT(entry.text,
                        ContainsRegex(fmt::format("\\$ {0}([^0-9]|$)| {0}( |\u00a0)\\$", amount->second)));
        }
    }
}

// Gathers every character needed, then lets each family strike out its own. What remains is in
// none of them; one family having it is enough.
TEST_P(ContentTest, TheFontsHaveEveryCharacterInBothCases) {
    std::set<UChar32> missing;
    const auto need = [&](std::string_view text) {
        for (const UChar32 character : charactersOf(std::string(text) + upperCase(text)))
            missing.insert(character);
    };
    need(nativeName(GetParam()));
    for (const Entry& entry : entries) need(entry.text);

    for (const char* family : fontFamiliesOf(GetParam())) eraseCharactersDrawnBy(family, missing);
    EXPECT_THAT(missing, ::testing::IsEmpty());
}

// The language code becomes part of the test's name, where GoogleTest wants unique names of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, ContentTest, ::testing::ValuesIn(allLanguages),
                         [](const auto& test) { return std::string(languageCode(test.param)); });

TEST(TranslationTest, NoSentenceIsLeftInEnglish) {
    // Short labels such as "Menu" and "Officer John" may rightly be the same.
    constexpr std::size_t longestSharedLabel = 12;
    const std::vector<Entry> english = entriesOf(Language::English);
    for (const Language language : allLanguages) {
        if (language == Language::English) continue;
        const std::vector<Entry> translated = entriesOf(language);
        for (std::size_t i = 0; i < english.size(); ++i) {
            // Counts bytes, not characters. "Officer John" has exactly 12 and is skipped; an
            // English text of 13 must differ in every translation.
            if (english[i].text.size() <= longestSharedLabel) continue;
            EXPECT_NE(translated[i].text, english[i].text) << languageCode(language);
        }
    }
}

// Only a Latin name within them, such as a social network's, may change.
TEST(TranslationTest, ScriptsWithoutCaseReadTheSameInCapitals) {
    for (const Language language :
         {Language::Arabic, Language::Chinese, Language::Japanese, Language::Korean}) {
        for (const Entry& entry : entriesOf(language)) {
            std::string latinInCapitals = entry.text;
            // Changes ASCII letters only. Bytes of multi-byte UTF-8 characters lie outside a to z,
            // so they stay as they are.
            std::ranges::transform(latinInCapitals, latinInCapitals.begin(),
                                   [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
            EXPECT_EQ(upperCase(entry.text), latinInCapitals) << entry.key;
        }
    }
}

}  // namespace
}  // namespace velmora::texts
