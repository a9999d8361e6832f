#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace mirvel {

// The resource folder. A name is a case-sensitive path without its ending, such as "cfg/GameCfg";
// one that would leave the folder names nothing.
class Resources {
public:
    static const std::filesystem::path& root();

    // Files in this folder hide the shipped ones of the same name. Tests use it for fixtures.
    static void AddOverlay(const std::filesystem::path& folder);

    // The first file that exists with one of the endings; the empty ending finds a folder too.
    static std::optional<std::filesystem::path> Find(std::string_view name,
                                                     std::initializer_list<std::string_view> endings);

    // A .json, .xml or .txt resource without its byte-order mark.
    static std::optional<std::string> LoadText(std::string_view name);
};

} // namespace mirvel
