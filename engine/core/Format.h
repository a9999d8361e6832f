#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Enum.h"

// Text to and from numbers, never depending on the locale. Patterns known at compile time use fmt instead.
namespace mirvel {

struct FormatArgument {
    FormatArgument(bool flag) : value(flag ? "True" : "False") {}
    FormatArgument(const char* text) : value(text) {}
    FormatArgument(std::string_view text) : value(std::string(text)) {}
    FormatArgument(std::string text) : value(std::move(text)) {}
    FormatArgument(std::integral auto number) : value(static_cast<int64_t>(number)) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(ScopedEnum auto member) : value(fmt::format("{}", member)) {}

    std::variant<std::string, int64_t, float, double> value;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

// Fills a pattern that arrives at run time, such as a translation: "{1} of {0}", {0:D2} (at least two digits),
// {0:N0} (thousands grouped), {0:F1} (one decimal), "{{" and "}}". Arguments may be left unused;
// a placeholder that cannot be filled stays as written.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(args)...});
}

// The whole text, blanks around it aside, must be one finite number that fits.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

std::string_view Trim(std::string_view text);
// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
// The pieces between runs of white space.
std::vector<std::string> Words(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

} // namespace mirvel
