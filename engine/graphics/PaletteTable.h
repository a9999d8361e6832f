#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Result.h"

namespace mirvel {

// The palettes behind Palette. The first one names every colour; the others give only what differs from it.
struct PaletteTable {
    static Result<PaletteTable> Parse(std::string_view text);

    std::map<std::string, int, std::less<>> slots;
    OrderedMap<std::string, std::vector<Color>> colors; // By palette, then by slot.
    size_t selected = 0;
};

} // namespace mirvel
