/*
 * Checks how text is measured and drawn: glyphs, line height, direction, wrapping and shrinking.
 * Sizes come from TextLayout::Make and are compared with multiples of LINE. Direction does not
 * show in a size, so BeginsOnTheRight draws the text and looks for its coloured part. The language
 * is shared by all layouts, so the test that changes it sets it again at its end.
 */
#include "engine/graphics/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/graphics/Renderer.h"
#include "tests/engine/Sketch.h"

namespace mirvel {
namespace {

// A line is 1.25 times as high as its letters: 28 * 1.25 = 35.
constexpr float LINE = 35; // At the default size of 28.

Vec2 SizeOf(std::string text, TextStyle style = {}, Vec2 box = {}) {
    return TextLayout::Make(std::move(text), style, box)->size();
}

// Whether the beginning of a line is drawn in its right half.
bool BeginsOnTheRight(std::string beginning, std::string rest) {
    constexpr Color MARKED = Color::Rgb(0xFF0000);
    // The rest has no colour of its own and takes the black given to DrawText, so red pixels
    // belong to the beginning alone.
    const auto layout = TextLayout::Make({{std::move(beginning), MARKED}, {std::move(rest)}}, {.size = 80});
    const Sketch sketch([&](Canvas& canvas) { canvas.DrawText(layout, {0, 0}, Color::Rgb(0)); });
    Renderer renderer(Screen::SIZE);
    renderer.Render();
    // Columns are searched from the left, so the first red pixel is the beginning's left edge. The
    // comparison is exact and passes over the blended rims of letters.
    for (int x = 0; x < layout->size().x; ++x) {
        for (int y = 0; y < layout->size().y; ++y) {
            if (renderer.PixelAt({x, y}) == MARKED)
                return x > layout->size().x / 2;
        }
    }
    // Without this, an EXPECT_FALSE would also pass on text that was not drawn.
    ADD_FAILURE() << "the beginning is not drawn";
    return false;
}

TEST(TextLayout, EveryScriptHasItsGlyphsAndTheSameLineHeight) {
    for (const char* text :
         {"Müzik için", "Tiếng Việt", "Уровень", "关卡", "關卡", "ステージ", "단계", "ด่านที่", "المرحلة", "\xFF"}) {
        const auto layout = TextLayout::Make(text, {});
        EXPECT_EQ(layout->missingGlyphs(), 0) << text;
        EXPECT_EQ(layout->size().y, LINE) << text;
    }
    EXPECT_EQ(TextLayout::Make("\U0010FFF0", {})->missingGlyphs(), 1);
}

TEST(TextLayout, ArabicLettersJoin) {
    EXPECT_LT(SizeOf("ببب").x, 2 * SizeOf("ب").x);
}

TEST(TextLayout, InArabicSentencesRunFromTheRightAndFiguresFromTheLeft) {
    TextLayout::SetLanguage("ar", true);
    EXPECT_TRUE(BeginsOnTheRight("لعبة", " Mirvel"));
    EXPECT_TRUE(BeginsOnTheRight("R1", " هي الخانة"));
    EXPECT_FALSE(BeginsOnTheRight("+", "25"));
    EXPECT_FALSE(BeginsOnTheRight("3", " / 40"));
    TextLayout::SetLanguage("en_US", false);
}

TEST(TextLayout, WrapsToItsBoxUnlessToldNotTo) {
    const Vec2 word = SizeOf("puzzle");
    EXPECT_EQ(SizeOf("puzzle", {}, word), word);
    // The box is 20 wider than one word, too narrow for two. The space at the break adds nothing
    // to the width.
    EXPECT_EQ(SizeOf("puzzle puzzle", {}, {word.x + 20, 0}), Vec2(word.x, 2 * LINE));
    EXPECT_EQ(SizeOf("puzzle puzzle", {.wrap = false}, {word.x + 20, 0}).y, LINE);
    // The lines are 35 and 56 * 1.25 = 70 high, together 105 or three usual lines.
    EXPECT_EQ(TextLayout::Make({{"a\n"}, {.text = "b", .size = 56}}, {})->size().y, 3 * LINE);
}

TEST(TextLayout, ShrinksBeforeItBreaksAWordButNotBelowItsSmallestSize) {
    const float width = SizeOf("Einstellungen").x * 0.8f;
    // The word fits at about 28 * 0.8 = 22.4, which is above 14, so it stays whole on one lower
    // line.
    const Vec2 shrunk = SizeOf("Einstellungen", {.smallestSize = 14}, {width, 200});
    EXPECT_LT(shrunk.y, LINE);
    EXPECT_LE(shrunk.x, width);
    EXPECT_GT(shrunk.x, width * 0.9f);
    // Here 22.4 would be below the limit, so the letters stop at 26 and the word breaks in two.
    EXPECT_EQ(SizeOf("Einstellungen", {.smallestSize = 26}, {width, 200}).y, 2 * 26 * 1.25f);
}

TEST(TextLayout, TellsTheSizeOfItsSmallestLettersAsDrawn) {
    const float width = SizeOf("Einstellungen").x * 0.8f;
    const float shrunk = TextLayout::Make("Einstellungen", {.smallestSize = 14}, {width, 200})->smallestLetters();
    EXPECT_LT(shrunk, 28 * 0.9f);
    EXPECT_GE(shrunk, 14);
    EXPECT_FLOAT_EQ(TextLayout::Make("Einstellungen", {})->smallestLetters(), 28);
    EXPECT_FLOAT_EQ(TextLayout::Make({{"R1C1 ", {}, 16}, {"holds 4"}}, {})->smallestLetters(), 16);
    EXPECT_FLOAT_EQ(TextLayout::Make({{"Big", {}, 40}}, {})->smallestLetters(), 40);
    EXPECT_FLOAT_EQ(TextLayout::Make({{"", {}, 8}, {"holds 4"}}, {})->smallestLetters(), 28) << "nothing is drawn at 8";
}

} // namespace
} // namespace mirvel
