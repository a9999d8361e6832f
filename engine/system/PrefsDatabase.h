#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/Result.h"

struct sqlite3;

namespace mirvel {

// The file behind Prefs: the table prefs(key, value) in prefs.db. It holds the data folder's lock while it lives.
class PrefsDatabase {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    // A key without a value is to be deleted.
    using Changes = std::map<std::string, std::optional<Value>, std::less<>>;

    PrefsDatabase() = default;
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;
    ~PrefsDatabase();

    // Gives what is stored. A damaged file is set aside and a new one begun.
    Result<Values> Open(const std::filesystem::path& folder);
    // All of the changes or none.
    Result<> Write(const Changes& changes);

private:
    Result<> Lock(const std::filesystem::path& folder);
    Result<Values> Load(const std::filesystem::path& file);
    bool Read(Values& values);
    bool Apply(const Changes& changes);
    bool Execute(const char* sql);
    void Disconnect();

    sqlite3* _connection = nullptr;
    int _lockDescriptor = -1;
    bool _damaged = false; // The last load failed because of what the file holds, not of where it lies.
};

} // namespace mirvel
