#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/graphics/Palette.h"

namespace mirvel {

struct Property {
    std::string name;
    std::string value;
};

// The text of a package attribute. Each reader throws std::invalid_argument when the text is something else.
class PropertyValue {
public:
    PropertyValue(std::string_view text) : _text(text) {}
    PropertyValue(const char* text) : _text(text) {}

    std::string Text() const { return std::string(_text); }
    bool Bool() const;
    int Int() const;
    float Float() const;
    std::vector<float> Floats() const; // Parted by commas or blanks.
    Vec2 Pair() const;                 // "x,y", or one number for both.
    Paint Color() const;

    // A member's name, whose first letter may be small.
    template <ScopedEnum E>
    E Enum() const {
        if (const auto member = EnumFromName<E>(Capitalized()))
            return *member;
        Refuse("one of the known words");
    }

    [[noreturn]] void Refuse(std::string_view wanted) const;

private:
    std::string Capitalized() const;

    std::string_view _text;
};

} // namespace mirvel
