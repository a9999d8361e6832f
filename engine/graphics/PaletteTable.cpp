/*
 * Builds palette tables, either from JSON or from the list compiled in. A name is given a slot
 * once, and each palette is a list of colours indexed by those slots, so changing palette never
 * changes a slot. The compiled list serves twice: as the fallback palette and as the names that a
 * table read from JSON must define.
 */
#include "engine/graphics/PaletteTable.h"

#include "engine/core/Json.h"

namespace mirvel {
namespace {

struct NamedColor {
    const char* name;
    uint32_t rgb;
};

// The names that the screens use, with the look of the first palette.
constexpr NamedColor BUILT_IN[] = {
    {"ground", 0xF6F3EC},       {"card", 0xFFFFFF},    {"edge", 0xE2DCCD},      {"well", 0xE9E4D8},
    {"ink", 0x23284A},          {"softInk", 0x5F6480}, {"primary", 0x8461F0},   {"link", 0x1F62D0},
    {"alert", 0xC9302A},        {"steel", 0xC5C9D8},   {"highlight", 0xECF3FF}, {"red", 0xF0564F},
    {"orange", 0xFF9440},       {"yellow", 0xFFC93C},  {"green", 0x3FBF6F},     {"teal", 0x1FB8B0},
    {"blue", 0x3D8BFD},         {"violet", 0x8461F0},  {"pink", 0xF268AE},      {"latticeWall", 0xF1EFE7},
    {"latticeFloor", 0xD5D3CC}, {"white", 0xFFFFFF},   {"navy", 0x23284A},      {"navyCard", 0x3A4070},
    {"shade", 0x10122A},
};

PaletteTable ReadPalettes(const Json& json) {
    PaletteTable table;
    for (const auto& [palette, entries] : json.Members()) {
        const bool first = table.colors.empty();
        // Later palettes start as a copy of the first, so that names they leave out keep its
        // colours and all lists have the same length.
        std::vector<Color> colors = first ? std::vector<Color>() : table.colors.begin()->second;
        for (const auto& [name, value] : entries.Members()) {
            // The slot is the size before the colour is added, so it matches the new place. A
            // repeated name adds nothing, and its later value wins.
            if (first && table.slots.emplace(name, colors.size()).second)
                colors.emplace_back();
            const auto color = Color::Parse(value.String());
            // Names in the first palette have just been added, so the second half refuses only
            // names that a later palette introduces. It also keeps the lookup below from inserting
            // a slot.
            if (!color || !table.slots.contains(name))
                throw JsonError(fmt::format("bad colour \"{}\" in {}", name, palette));
            colors[table.slots[name]] = *color;
        }
        table.colors[palette] = std::move(colors);
    }
    if (table.colors.empty())
        throw JsonError("there is no palette");
    for (const NamedColor& color : BUILT_IN) {
        if (!table.slots.contains(color.name))
            throw JsonError(fmt::format("the colour \"{}\" is missing", color.name));
    }
    return table;
}

} // namespace

Result<PaletteTable> PaletteTable::Parse(std::string_view text) {
    return ReadJson(text, ReadPalettes);
}

PaletteTable PaletteTable::BuiltIn() {
    PaletteTable table;
    std::vector<Color> colors;
    for (const NamedColor& color : BUILT_IN) {
        // Slots follow the order of the list: "ground" is 0, "card" is 1.
        table.slots.emplace(color.name, colors.size());
        colors.push_back(Color::Rgb(color.rgb));
    }
    table.colors["NORMAL"] = std::move(colors);
    return table;
}

} // namespace mirvel
