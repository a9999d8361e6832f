/*
 * Fills patterns given at run time, turns text into numbers and cuts text apart. FormatList walks
 * a pattern and gives each placeholder to Fill, which picks the argument by its index and lets
 * Render apply the style. The public number readers share one strict template, and Fill and Render
 * use ParseInt themselves for the index and the digit count.
 */
#include "engine/core/Format.h"

#include <charconv>
#include <cmath>

namespace mirvel {
namespace {

constexpr std::string_view BLANKS = " \t\r\n";
constexpr int MAX_DIGITS = 32;

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars accepts no plus sign, so one is dropped. "+-5" keeps its plus and is therefore
    // refused.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const char* begin = std::to_address(text.begin());
    const char* end = begin + text.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Stopping early refuses "12px", and "1.5" for a whole number. The finite check is for "inf"
    // and "nan", which from_chars does read.
    if (error != std::errc() || stop != end || !std::isfinite(static_cast<double>(value)))
        return std::nullopt;
    return value;
}

std::string GroupThousands(std::string digits) {
    const int first = digits.starts_with('-') ? 1 : 0;
    // Works from the right, so an insertion never shifts the places still to come: "-1234567.89"
    // becomes "-1234,567.89", then "-1,234,567.89". Starting behind the sign keeps "-123" from
    // becoming "-,123".
    for (int at = static_cast<int>(std::min(digits.find('.'), digits.size())) - 3; at > first; at -= 3)
        digits.insert(at, ",");
    return digits;
}

std::string Render(const std::string& text, std::string_view) {
    return text;
}

std::string Render(auto number, std::string_view style) {
    if (style.empty())
        return fmt::format("{}", number);
    // A style without a readable count gets 2 digits, so "N" works like "N2".
    const int digits = std::clamp(ParseInt(style.substr(1)).value_or(2), 0, MAX_DIGITS);
    const auto real = static_cast<double>(number);
    switch (std::toupper(static_cast<unsigned char>(style.front()))) {
        case 'D':
            // The width includes the minus sign, hence the extra place: D2 gives "07" for 7 and
            // "-05" for -5.
            return fmt::format("{:0{}.0f}", real, digits + (real < 0 ? 1 : 0));
        case 'N':
            return GroupThousands(fmt::format("{:.{}f}", real, digits));
        case 'F':
            return fmt::format("{:.{}f}", real, digits);
        default:
            return fmt::format("{}", number);
    }
}

std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    const size_t colon = placeholder.find(':');
    const auto index = ParseInt(placeholder.substr(0, colon));
    // A negative index turns into a huge one in the cast and fails the same test.
    if (!index || static_cast<size_t>(*index) >= arguments.size())
        return std::nullopt;
    const std::string_view style = colon == std::string_view::npos ? "" : placeholder.substr(colon + 1);
    return std::visit([style](const auto& value) { return Render(value, style); }, arguments[*index].value);
}

} // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            // Drops the first brace of the pair; the second is copied below as plain text.
            pattern.remove_prefix(1);
        } else if (const size_t close = pattern.front() == '{' ? pattern.find('}') : 0;
                   close != 0 && close != std::string_view::npos) {
            // When this fails, only the opening brace is copied and the scan goes on behind it, so
            // "{x}" comes out as written. Filled text is not scanned again, so braces inside an
            // argument are left alone.
            if (const auto filled = Fill(pattern.substr(1, close - 1), arguments)) {
                text += *filled;
                pattern.remove_prefix(close + 1);
                continue;
            }
        }
        text += pattern.front();
        pattern.remove_prefix(1);
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return Parse<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::string_view Trim(std::string_view text) {
    // For blank text the search finds nothing and the minimum removes everything; below, npos + 1
    // wraps to 0 and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starts with one piece, so empty text gives one empty piece and "a,,b" gives three.
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator)
            pieces.emplace_back();
        else
            pieces.back() += letter;
    }
    return pieces;
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    while (!(text = Trim(text)).empty()) {
        words.emplace_back(text.substr(0, text.find_first_of(BLANKS)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty search text would match at the front for ever, so it leaves the text unchanged.
    // Replacements are not searched again: "aaa" with "aa" replaced by "a" gives "aa".
    for (size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

} // namespace mirvel
