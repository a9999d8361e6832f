/*
 * Keeps bundle bytes in memory by address and mirrors them on disk by address and version.
 * LoadCached and Store both fill the map that Find reads, and both need Open first, because FileOf
 * throws when no folder is set.
 */
#include "platform/gate/BundleCache.h"

#include "engine/core/Log.h"
#include "engine/system/Files.h"

namespace mirvel {

BundleCache& BundleCache::inst() {
    static BundleCache cache;
    return cache;
}

bool BundleCache::LoadCached(const std::string& url, int version) {
    auto bytes = ReadFile(FileOf(url, version));
    if (bytes)
        _loaded[url] = std::move(*bytes);
    return static_cast<bool>(bytes);
}

void BundleCache::Store(const std::string& url, int version, std::string bytes) {
    // The write comes first because the move below gives the bytes away.
    if (const auto written = WriteFile(FileOf(url, version), bytes); !written)
        Log::Warning("@BundleCache {}", written.error());
    // Memory is keyed by address alone, so another version of the same bundle replaces this one.
    _loaded[url] = std::move(bytes);
}

const std::string* BundleCache::Find(const std::string& url) const {
    const auto bundle = _loaded.find(url);
    return bundle == _loaded.end() ? nullptr : &bundle->second;
}

std::filesystem::path BundleCache::FileOf(const std::string& url, int version) const {
    return _folder.value() / fmt::format("{:016x}-{}.bundle", std::hash<std::string>()(url), version);
}

} // namespace mirvel
