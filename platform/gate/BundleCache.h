#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace mirvel {

// The asset bundles that have been loaded, and their copies on disk. A bundle is only ever bytes:
// nothing in one is run, and its address has no say in where its copy goes.
class BundleCache {
public:
    static BundleCache& inst();

    // The folder is made when the first bundle is stored.
    void Open(std::filesystem::path folder) { _folder = std::move(folder); }
    bool IsReady() const { return _folder.has_value(); }

    // False when there is no copy of that version.
    bool LoadCached(const std::string& url, int version);
    // A copy that cannot be written is logged; the bundle is loaded all the same.
    void Store(const std::string& url, int version, std::string bytes);
    // Null unless it is loaded.
    const std::string* Find(const std::string& url) const;

private:
    std::filesystem::path FileOf(const std::string& url, int version) const;

    std::optional<std::filesystem::path> _folder;
    std::map<std::string, std::string> _loaded;
};

} // namespace mirvel
