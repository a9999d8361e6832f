/*
 * Keeps the deployment's settings as a map of texts that is loaded from a resource on first use.
 * Setting looks a key up, Override changes one entry in memory, and Reload replaces the whole map;
 * all three share the one static map behind settings().
 */
#include "platform/Deployment.h"

#include <map>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/system/Resources.h"

namespace mirvel {
namespace {

constexpr std::string_view RESOURCE = "cfg/Deployment";

using Settings = std::map<std::string, std::string, std::less<>>;

Settings Load() {
    // A missing resource counts as an empty object and logs nothing. One value that cannot be read
    // as text discards the entire table.
    const auto settings = ReadJson(Resources::LoadText(RESOURCE).value_or("{}"), [](const Json& json) {
        Settings read;
        for (const auto& [key, value] : json.Members())
            read[key] = value.String();
        return read;
    });
    if (settings)
        return *settings;
    // The parser's own message may quote a credential.
    Log::Error("@Deployment {} must be a JSON object of texts", RESOURCE);
    return {};
}

Settings& settings() {
    static Settings loaded = Load();
    return loaded;
}

} // namespace

std::string Deployment::Setting(std::string_view key) {
    const auto found = settings().find(key);
    return found == settings().end() ? "" : found->second;
}

void Deployment::Reload() {
    settings() = Load();
}

void Deployment::Override(std::string_view key, std::string value) {
    settings()[std::string(key)] = std::move(value);
}

} // namespace mirvel
