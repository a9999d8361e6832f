#pragma once

#include <map>
#include <memory>
#include <set>

#include "ui/toolkit/package/PackageItem.h"
#include "ui/toolkit/package/StringTable.h"

namespace mirvel {

struct Package {
    std::string name;
    std::string id;
    std::map<std::string, std::shared_ptr<const PackageItem>, std::less<>> items;
    std::set<std::string> untranslated;
};

// Reads every file of a package folder. A failure names the file and line.
Result<Package> ReadPackage(const std::filesystem::path& folder, const StringTable& strings);

} // namespace mirvel
