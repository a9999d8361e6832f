#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace mirvel {

// The named colours of "cfg/Palettes". The first palette defines every name; the others replace some.
class Palette {
public:
    // An unknown palette selects the first.
    static void Select(std::string_view palette);
    static const std::string& selected();

    static std::optional<int> SlotOf(std::string_view color);
    static Color At(int slot);
};

// A colour that is either fixed or follows the palette.
class Paint {
public:
    constexpr Paint(Color fixed = Color::Clear()) : _color(fixed) {}
    // For names written in code. An unknown one is logged and shows as magenta.
    Paint(const char* text);

    // Reads "#RRGGBB", "#RRGGBBAA", "none" or a palette name, then any of "*80" (80% as bright) and
    // "/40" (40% as opaque), in that order: "blue*80/40".
    static std::optional<Paint> Parse(std::string_view text);

    Color color() const { return _slot < 0 ? _color : Palette::At(_slot) * _color; }
    Paint Darkened(float brightness) const { return Times({brightness, brightness, brightness}); }
    Paint Faded(float opacity) const { return Times({1, 1, 1, opacity}); }
    bool operator==(const Paint&) const = default;

private:
    Paint Times(Color factor) const;

    int _slot = -1;
    Color _color; // The colour itself, or the factor on the palette's.
};

} // namespace mirvel
