#include "framework/toolbox/DataScrambler.h"

#include <bit>

namespace mirvel {

namespace {

constexpr char32_t HIGH_SURROGATE = 0xD800;
constexpr char32_t LOW_SURROGATE = 0xDC00;
constexpr char32_t FIRST_PAIRED = 0x10000;
constexpr char32_t TEN_BITS = 0x3FF;
constexpr char32_t SIX_BITS = 0x3F;

// Malformed bytes decode to something rather than fail: whoever parses the result will refuse it.
std::u16string ToUnits(std::string_view text) {
    std::u16string units;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        const int length = std::countl_one(lead);
        char32_t point = lead & 0x7F >> length;
        for (int more = length - 1; more > 0 && at < text.size(); --more)
            point = point << 6 | (text[at++] & SIX_BITS);
        if (point >= FIRST_PAIRED) {
            units += static_cast<char16_t>(HIGH_SURROGATE | (point - FIRST_PAIRED) >> 10);
            point = LOW_SURROGATE | (point & TEN_BITS);
        }
        units += static_cast<char16_t>(point);
    }
    return units;
}

void AppendUtf8(std::string& text, char32_t point) {
    const int more = (point >= 0x80) + (point >= 0x800) + (point >= FIRST_PAIRED);
    constexpr char32_t LEAD_MARKS[] = {0x00, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(LEAD_MARKS[more] | point >> 6 * more);
    for (int index = more - 1; index >= 0; --index)
        text += static_cast<char>(0x80 | (point >> 6 * index & SIX_BITS));
}

std::string FromUnits(const std::u16string& units) {
    std::string text;
    for (size_t at = 0; at < units.size(); ++at) {
        char32_t point = units[at];
        if ((point & ~TEN_BITS) == HIGH_SURROGATE && (units[at + 1] & ~TEN_BITS) == LOW_SURROGATE)
            point = FIRST_PAIRED + ((point & TEN_BITS) << 10 | (units[++at] & TEN_BITS));
        AppendUtf8(text, point);
    }
    return text;
}

} // namespace

std::string DataScrambler(std::string_view data, std::string_view codeword) {
    const std::u16string key = ToUnits(codeword);
    std::u16string units = ToUnits(data);
    for (size_t index = 0; index < units.size(); ++index)
        units[index] ^= key[index % key.size()];
    return FromUnits(units);
}

} // namespace mirvel
