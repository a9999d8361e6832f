#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Result.h"

namespace mirvel {

// The palettes behind Palette. The first one names every colour; the others give only what differs from it.
// Screens name their colours, so a table that lacks one of the names below would leave them unable to draw: it is
// refused, and the built-in palette stands in for it.
struct PaletteTable {
    static Result<PaletteTable> Parse(std::string_view text);
    // One palette, "NORMAL", with every name a table must hold.
    static PaletteTable BuiltIn();

    std::map<std::string, int, std::less<>> slots;
    OrderedMap<std::string, std::vector<Color>> colors; // By palette, then by slot.
    size_t selected = 0;
};

} // namespace mirvel
