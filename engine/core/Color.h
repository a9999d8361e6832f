/*
 * Holds a colour as four floats and tints or blends it channel by channel. Nothing here clamps, so
 * a tint above 1 or a blend factor outside 0 to 1 can leave the usual range.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace mirvel {

// Channels from 0 to 1, not premultiplied.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // 0xFF8000 splits into 255, 128 and 0. Bits above the lowest 24 are ignored, and the colour is
    // opaque.
    static constexpr Color Rgb(uint32_t rgb) { return Bytes(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF); }
    static constexpr Color White() { return {1, 1, 1}; }
    static constexpr Color Black() { return {}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    // Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // White leaves a colour unchanged; alpha is multiplied too.
    constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

} // namespace mirvel
