/*
 * Compares the shipped palette text with the built-in table, and checks that damaged copies of it
 * are refused with a reason. A table keeps slots, from a colour's name to an index, and colors,
 * the lists that those indexes point into.
 */
#include <gtest/gtest.h>

#include "engine/graphics/PaletteTable.h"
#include "engine/system/Resources.h"

namespace mirvel {
namespace {

TEST(PaletteTable, TheShippedTableHoldsTheBuiltInPaletteFirst) {
    const auto shipped = PaletteTable::Parse(Resources::LoadText("cfg/Palettes").value_or(""));
    ASSERT_TRUE(shipped) << shipped.error();
    const PaletteTable builtIn = PaletteTable::BuiltIn();
    ASSERT_EQ(shipped->colors.size(), 4u);
    // A name may have another slot in each table, so each side looks it up in its own.
    for (const auto& [name, slot] : builtIn.slots)
        EXPECT_EQ(shipped->colors.begin()->second[shipped->slots.at(name)], builtIn.colors.begin()->second[slot])
            << name;
}

TEST(PaletteTable, ATableThatLacksANameOrSpoilsAColourIsRefused) {
    const auto text = Resources::LoadText("cfg/Palettes").value_or("");
    const struct {
        std::string from, to, reason;
    } cases[] = {
        {R"("orange")", R"("orang")", R"(the colour "orange" is missing)"},
        {R"("#FF9440")", R"("#FF94")", R"(bad colour "orange" in NORMAL)"},
    };
    for (const auto& [from, to, reason] : cases) {
        std::string damaged = text;
        // The text must contain the piece to be replaced; otherwise find returns npos and replace
        // throws.
        damaged.replace(damaged.find(from), from.size(), to);
        const auto read = PaletteTable::Parse(damaged);
        ASSERT_FALSE(read) << to;
        EXPECT_NE(read.error().find(reason), std::string::npos) << read.error();
    }
}

} // namespace
} // namespace mirvel
