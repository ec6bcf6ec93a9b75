#include "texts/shortened.h"

#include <gtest/gtest.h>

namespace velmora::texts {
namespace {

TEST(ShortenedTest, CutsOnlyWhatIsTooLongWhereALineMayBreakAndNeverInsideACharacter) {
    struct Case {
        const char* text;
        int most;
        const char* shown;
    };
    const Case cases[] = {
        {"", 0, ""},
        {"abcd efghi", 10, "abcd efghi"},
        {"abcd efghi", 9, "abcd\u2026"},
        // The space before the cut goes, and so does a comma.
        {"abcd efgh ijk", 10, "abcd efgh\u2026"},
        {"Happy hour, all weekend", 13, "Happy hour\u2026"},
        {"Wochenendpreise", 7, "Wochen\u2026"},
        // A combining accent takes no room and stays on its letter.
        {"cafe\u0301s", 5, "cafe\u0301s"},
        {"e\u0301e\u0301e\u0301e\u0301e\u0301", 3, "e\u0301e\u0301\u2026"},
        {"\u0645\u064e\u0631\u0652\u062d\u064e\u0628\u064b\u0627", 5,
         "\u0645\u064e\u0631\u0652\u062d\u064e\u0628\u064b\u0627"},
        // Han and kana take two columns; a line may break between them, and a comma before the cut goes.
        {"\u30af\u30e9\u30d6\u306e\u3059\u3079\u3066", 14, "\u30af\u30e9\u30d6\u306e\u3059\u3079\u3066"},
        {"\u30af\u30e9\u30d6\u306e\u3059\u3079\u3066", 9, "\u30af\u30e9\u30d6\u306e\u2026"},
        {"\u90e8\u5c4b\u307e\u3067\u3001\u9031\u672b\u305a\u3063\u3068", 12,
         "\u90e8\u5c4b\u307e\u3067\u2026"},
        // An emoji sequence and a flag are one character of two columns each.
        {"\U0001F468\u200D\U0001F469\u200D\U0001F467\U0001F468\u200D\U0001F469\u200D\U0001F467\U0001F468"
         "\u200D\U0001F469\u200D\U0001F467",
         5, "\U0001F468\u200D\U0001F469\u200D\U0001F467\U0001F468\u200D\U0001F469\u200D\U0001F467\u2026"},
        {"\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA\U0001F1EF\U0001F1F5", 5,
         "\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA\u2026"},
        {"\u2764\uFE0F\u2764\uFE0F", 3, "\u2764\uFE0F\u2026"},
        // Bytes that are not UTF-8 never reach the typesetter.
        {"ab\xff-cd", 10, "ab\uFFFD-cd"},
        {"caf\xc3", 10, "caf\uFFFD"},
        {"abc", 0, ""},
    };
    for (const Case& shown : cases) EXPECT_EQ(shortened(shown.text, shown.most), shown.shown) << shown.text;
}

}  // namespace
}  // namespace velmora::texts
