/*
 * Measures texts with Typesetter and checks how they fit their boxes: the line count, the final
 * size, the inked area and the flags for missing letters, cut words and overflow. A text is
 * wrapped first, then shrunk, and cut inside a word as the last resort.
 */
#include "desktop/typesetter.h"

#include <gtest/gtest.h>

#include "desktop/direction.h"
#include "texts/language.h"

namespace velmora::desktop {
namespace {

TextFit fitOf(std::string text, double width, double height, stage::TextStyle style = {.size = 20}) {
    return Typesetter().measure({std::move(text), style, width, height}, "en");
}

TEST(Typesetter, EveryLanguageHasItsLettersInBothFaces) {
    Typesetter typesetter;
    for (const texts::Language language : texts::allLanguages) {
        for (const stage::Face face : {stage::Face::Body, stage::Face::Display}) {
            const stage::TextBlock block{
                std::string(texts::nativeName(language)), {.size = 20, .face = face}, 200, 40};
            const TextFit fit = typesetter.measure(block, texts::languageCode(language));
            EXPECT_FALSE(fit.lacksGlyphs) << block.text;
            // The box is 200 x 40, so centred ink has its middle near (100, 20); the tolerance
            // leaves room for the shapes of letters.
            EXPECT_NEAR(fit.ink.centre().x, 100, 3) << block.text;
            EXPECT_NEAR(fit.ink.centre().y, 20, 4) << block.text;
        }
    }
}

TEST(Typesetter, WrapsThenShrinksAndCutsAWordLast) {
    const TextFit wrapped = fitOf("Hire a dancer", 100, 60);
    EXPECT_EQ(wrapped.lines, 2);
    EXPECT_EQ(wrapped.size, 20);

    const TextFit shrunk = fitOf("Constructions", 100, 60);
    EXPECT_EQ(shrunk.lines, 1);
    EXPECT_LT(shrunk.size, 20);
    EXPECT_LE(shrunk.ink.width, 100);

    // At half the width shrinking is no longer enough, so the word is cut over several lines. A
    // height of 60 has room for them, 14 does not.
    const TextFit cut = fitOf("Constructions", 50, 60);
    EXPECT_TRUE(cut.breaksWord);
    EXPECT_FALSE(cut.overflows);
    EXPECT_TRUE(fitOf("Constructions", 50, 14).overflows);
}

TEST(Typesetter, MarkupAndBrokenBytesAreJustText) {
    // Eight characters shown literally are far wider than one x; read as markup, both would
    // measure much alike.
    EXPECT_GT(fitOf("<b>x</b>", 200, 40).ink.width, 4 * fitOf("x", 200, 40).ink.width);
    // 0xff does not occur in UTF-8, and 0xc3 begins a pair that is left unfinished.
    EXPECT_FALSE(fitOf("a\xff\xc3", 200, 40).ink.empty());
}

TEST(Typesetter, ArabicStartsOnTheRightAndKeepsFiguresInOrder) {
    const stage::TextStyle start{.align = stage::Align::Start};
    EXPECT_GT(fitOf("مرحبا", 300, 40, start).ink.x, 200);
    EXPECT_LT(fitOf("$ 250", 300, 40, start).ink.x, 5);
    // The isolates U+2066 and U+2069 enclose the whole figure with its sign or slash, while the
    // full stop after 250 stays outside.
    EXPECT_EQ(isolateFigures("س $ 250. ص 12 / 48"), "س \u2066$ 250\u2069. ص \u206612 / 48\u2069");
}

}  // namespace
}  // namespace velmora::desktop
