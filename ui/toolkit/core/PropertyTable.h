#pragma once

#include <unordered_map>

#include "ui/toolkit/core/PropertyValue.h"

namespace mirvel {

// The package attributes that one class adds to those of its base.
template <class T>
class PropertyTable {
public:
    using Setter = void (*)(T&, PropertyValue);

    PropertyTable(std::initializer_list<std::pair<const std::string_view, Setter>> setters) : _setters(setters) {}

    bool Set(T& element, std::string_view property, PropertyValue value) const {
        const auto setter = _setters.find(property);
        if (setter != _setters.end())
            setter->second(element, value);
        return setter != _setters.end();
    }

private:
    std::unordered_map<std::string_view, Setter> _setters;
};

} // namespace mirvel
