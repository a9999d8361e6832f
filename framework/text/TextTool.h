#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace mirvel {

// Colour markup for the toolkit's rich text.
struct TextTool {
    static std::string FormatUbbColorText(std::string_view text, std::string_view color) {
        return fmt::format("[color={1}]{0}[/color]", text, color);
    }

    static std::string FormatUbbGradientText(std::string_view text, std::string_view color1, std::string_view color2,
                                             std::string_view color3, std::string_view color4) {
        return FormatUbbColorText(text, fmt::format("{},{},{},{}", color1, color2, color3, color4));
    }

    static std::string FormatUbbGradientText(std::string_view text, std::string_view color1, std::string_view color2) {
        return FormatUbbGradientText(text, color1, color2, color1, color2);
    }
};

} // namespace mirvel
