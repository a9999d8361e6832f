#pragma once

#include <map>
#include <string>

#include "engine/core/Result.h"

namespace mirvel {

// The translations of the packages' texts, by English text.
class StringTable {
public:
    static Result<StringTable> Parse(std::string_view xml);

    // The package's own entry, else the general one, else null.
    const std::string* Find(const std::string& package, const std::string& original) const;

private:
    std::map<std::pair<std::string, std::string>, std::string> _entries;
};

} // namespace mirvel
