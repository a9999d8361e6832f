#include "engine/graphics/TextLayout.h"

#include <gtest/gtest.h>

namespace mirvel {
namespace {

constexpr float LINE = 35; // At the default size of 28.

Vec2 SizeOf(std::string text, TextStyle style = {}, Vec2 box = {}) {
    return TextLayout::Make(std::move(text), style, box)->size();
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

TEST(TextLayout, WrapsToItsBoxUnlessToldNotTo) {
    const Vec2 word = SizeOf("puzzle");
    EXPECT_EQ(SizeOf("puzzle", {}, word), word);
    EXPECT_EQ(SizeOf("puzzle puzzle", {}, {word.x + 20, 0}), Vec2(word.x, 2 * LINE));
    EXPECT_EQ(SizeOf("puzzle puzzle", {.wrap = false}, {word.x + 20, 0}).y, LINE);
    EXPECT_EQ(TextLayout::Make({{"a\n"}, {.text = "b", .size = 56}}, {})->size().y, 3 * LINE);
}

TEST(TextLayout, ShrinksBeforeItBreaksAWordButNotBelowItsSmallestSize) {
    const float width = SizeOf("Einstellungen").x * 0.8f;
    const Vec2 shrunk = SizeOf("Einstellungen", {.smallestSize = 14}, {width, 200});
    EXPECT_LT(shrunk.y, LINE);
    EXPECT_LE(shrunk.x, width);
    EXPECT_GT(shrunk.x, width * 0.9f);
    EXPECT_EQ(SizeOf("Einstellungen", {.smallestSize = 26}, {width, 200}).y, 2 * 26 * 1.25f);
}

} // namespace
} // namespace mirvel
