/*
 * Resolves colour names to slots in a palette table and parses paints that either hold a fixed
 * colour or refer to such a slot. The table is shared by the whole program and read on first use.
 * A paint with a slot looks its colour up each time it is asked, so Select takes effect without
 * parsing paints again.
 */
#include "engine/graphics/Palette.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/graphics/PaletteTable.h"
#include "engine/system/Resources.h"

namespace mirvel {
namespace {

constexpr Color UNKNOWN_COLOR = Color::Rgb(0xFF00FF);

PaletteTable& Table() {
    static PaletteTable table = [] {
        auto read = PaletteTable::Parse(Resources::LoadText("cfg/Palettes").value_or(""));
        if (read)
            return *read;
        Log::Error("@Palette cannot read cfg/Palettes: {}; the built-in palette stands in", read.error());
        return PaletteTable::BuiltIn();
    }();
    return table;
}

// Cuts a trailing "<mark>80" off the text and gives 0.8; 1 when there is no such mark.
std::optional<float> TakePercent(std::string_view& text, char mark) {
    const size_t at = text.find(mark);
    if (at == std::string_view::npos)
        return 1.0f;
    const auto percent = ParseInt(text.substr(at + 1));
    text = text.substr(0, at);
    // No mark gives 1, a number from 0 to 100 gives its hundredth, and anything else after the
    // mark gives nothing, which makes the whole paint invalid.
    return percent && *percent >= 0 && *percent <= 100 ? std::optional(*percent / 100.0f) : std::nullopt;
}

} // namespace

void Palette::Select(std::string_view palette) {
    PaletteTable& table = Table();
    const auto found = std::ranges::find(table.colors, palette, [](const auto& entry) { return entry.first; });
    table.selected = found == table.colors.end() ? 0 : found - table.colors.begin();
}

const std::string& Palette::selected() {
    return Table().colors.begin()[Table().selected].first;
}

std::optional<int> Palette::SlotOf(std::string_view color) {
    const auto slot = Table().slots.find(color);
    return slot == Table().slots.end() ? std::nullopt : std::optional(slot->second);
}

Color Palette::At(int slot) {
    const PaletteTable& table = Table();
    // The slot must be one that SlotOf gave; it is not checked here.
    return table.colors.begin()[table.selected].second[slot];
}

Paint::Paint(const char* text) : _color(UNKNOWN_COLOR) {
    if (const auto paint = Parse(text))
        *this = *paint;
    else
        Log::Error("@Paint unknown colour {}", text);
}

std::optional<Paint> Paint::Parse(std::string_view text) {
    // Opacity comes last in the text, so it must be cut off first: "blue*80/40" becomes "blue*80"
    // and then "blue".
    const auto opacity = TakePercent(text, '/');
    const auto brightness = TakePercent(text, '*');
    if (!opacity || !brightness)
        return std::nullopt;
    Paint paint;
    if (const auto fixed = Color::Parse(text)) {
        paint._color = *fixed;
    } else if (const auto slot = Palette::SlotOf(text)) {
        paint._slot = *slot;
        // White leaves the palette's colour as it is when the two are multiplied. Darkening and
        // fading then change this factor, not the palette.
        paint._color = Color::White();
    } else if (text != "none") {
        // The word "none" passes by here and keeps the clear colour of a default Paint.
        return std::nullopt;
    }
    return paint.Darkened(*brightness).Faded(*opacity);
}

Paint Paint::Times(Color factor) const {
    Paint paint = *this;
    paint._color = _color * factor;
    return paint;
}

} // namespace mirvel
