#include "engine/graphics/PaletteTable.h"

#include "engine/core/Json.h"

namespace mirvel {
namespace {

PaletteTable ReadPalettes(const Json& json) {
    PaletteTable table;
    for (const auto& [palette, entries] : json.Members()) {
        const bool first = table.colors.empty();
        std::vector<Color> colors = first ? std::vector<Color>() : table.colors.begin()->second;
        for (const auto& [name, value] : entries.Members()) {
            if (first && table.slots.emplace(name, colors.size()).second)
                colors.emplace_back();
            const auto color = Color::Parse(value.String());
            if (!color || !table.slots.contains(name))
                throw JsonError(fmt::format("bad colour \"{}\" in {}", name, palette));
            colors[table.slots[name]] = *color;
        }
        table.colors[palette] = std::move(colors);
    }
    if (table.colors.empty())
        throw JsonError("there is no palette");
    return table;
}

} // namespace

Result<PaletteTable> PaletteTable::Parse(std::string_view text) {
    return ReadJson(text, ReadPalettes);
}

} // namespace mirvel
