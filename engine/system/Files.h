#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace mirvel {

inline constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

Result<std::string> ReadFile(const std::filesystem::path& path);

// Creates the folder. The file is replaced whole or not at all.
Result<> WriteFile(const std::filesystem::path& path, std::string_view bytes);

// The files directly in a folder whose names end so, sorted. Empty when there is no such folder.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view ending = "");

} // namespace mirvel
