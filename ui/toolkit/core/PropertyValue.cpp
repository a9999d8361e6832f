/*
 * Reads attribute text as typed values, with failures going through Refuse, which throws. Pair and
 * Floats cut the text up and pass the pieces to Float, so the error quotes the bad piece and not
 * the whole attribute.
 */
#include "ui/toolkit/core/PropertyValue.h"

#include "engine/core/Format.h"

namespace mirvel {

bool PropertyValue::Bool() const {
    // Only these exact spellings pass; "True" and "1" are refused.
    if (_text != "true" && _text != "false")
        Refuse("true or false");
    return _text == "true";
}

int PropertyValue::Int() const {
    if (const auto number = ParseInt(_text))
        return *number;
    Refuse("a whole number");
}

float PropertyValue::Float() const {
    if (const auto number = ParseFloat(_text))
        return *number;
    Refuse("a number");
}

std::vector<float> PropertyValue::Floats() const {
    std::vector<float> numbers;
    for (const std::string& word : Words(ReplaceAll(_text, ",", " ")))
        numbers.push_back(PropertyValue(word).Float());
    return numbers;
}

Vec2 PropertyValue::Pair() const {
    const size_t comma = _text.find(',');
    // "5" gives (5, 5), while "3,4" gives x 3 and y 4.
    if (comma == std::string_view::npos)
        return Vec2(Float());
    return {PropertyValue(_text.substr(0, comma)).Float(), PropertyValue(_text.substr(comma + 1)).Float()};
}

Paint PropertyValue::Color() const {
    if (const auto paint = Paint::Parse(_text))
        return *paint;
    Refuse("a colour");
}

void PropertyValue::Refuse(std::string_view wanted) const {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", _text, wanted));
}

std::string PropertyValue::Capitalized() const {
    std::string text = Text();
    // front() may not be called on an empty string, and toupper needs an unsigned char value. Only
    // the first letter changes, so "normal" finds Blend::Normal.
    if (!text.empty())
        text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    return text;
}

} // namespace mirvel
