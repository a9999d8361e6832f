#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace mirvel {

// The player's key-value store. It is read from memory; the engine commits the changes of each frame to
// prefs.db as one transaction. Until Open succeeds it lives in memory only, which is all a model test needs.
class Prefs {
public:
    // A damaged file is set aside. Fails when the folder cannot be written or another copy of the game holds it.
    static Result<> Open(const std::filesystem::path& folder);
    // The data folder; empty until Open succeeds.
    static const std::filesystem::path& folder();
    static void Close();
    // A failed write is logged and tried again.
    static void Commit();

    static bool HasKey(std::string_view key);
    // The fallback answers for a missing key and for a value of another kind.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
};

} // namespace mirvel
