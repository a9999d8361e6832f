#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ui/toolkit/core/PropertyValue.h"

namespace mirvel {

// One XML element of a component, with its texts translated and its item references made into addresses.
struct DesignNode {
    std::string tag;
    int line = 0;
    std::vector<Property> attributes;
    std::vector<DesignNode> children;

    // Null when it is absent.
    const std::string* Find(std::string_view name) const {
        for (const Property& attribute : attributes) {
            if (attribute.name == name)
                return &attribute.value;
        }
        return nullptr;
    }
    std::string Get(std::string_view name, std::string_view fallback = "") const {
        const std::string* value = Find(name);
        return value ? *value : std::string(fallback);
    }
};

// A component or picture of a package. Components built from it share it, so it outlives its package.
struct PackageItem {
    std::string package;
    std::string name;
    std::string url; // By ids.
    std::filesystem::path file;
    DesignNode design; // Empty for a picture.

    bool IsPicture() const { return design.tag.empty(); }
};

} // namespace mirvel
