/*
 * Keeps the preferences in one in-memory store that getters read and setters change, while a
 * second map gathers the changes still to be saved. Commit hands that map to the database in one
 * go and empties it once the write succeeds. Without a database the same calls work in memory.
 */
#include "engine/system/Prefs.h"

#include "engine/core/Log.h"
#include "engine/system/PrefsDatabase.h"

namespace mirvel {
namespace {

struct Store {
    PrefsDatabase::Values values;
    PrefsDatabase::Changes unsaved;
    std::unique_ptr<PrefsDatabase> database;
    std::filesystem::path folder;
    bool failing = false; // A run of failed commits is logged once.
};

Store& store() {
    static Store store;
    return store;
}

template <class T>
T Get(std::string_view key, T fallback) {
    const auto found = store().values.find(key);
    // get_if is null when the value has another type, so a key set by SetInt gives GetFloat its
    // fallback, without conversion.
    const T* value = found == store().values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, const PrefsDatabase::Value& value) {
    const auto [entry, added] = store().values.try_emplace(std::string(key), value);
    // exchange stores the new value and returns the old one for the comparison. Setting 5 over 5
    // leaves nothing to commit, while 5.0f over 5 counts as a change, since the types differ.
    if (added || std::exchange(entry->second, value) != value)
        store().unsaved[entry->first] = value;
}

} // namespace

Result<> Prefs::Open(const std::filesystem::path& folder) {
    // The old store goes first: its database holds a folder lock that would block reopening the
    // same folder.
    Close();
    auto database = std::make_unique<PrefsDatabase>();
    auto values = database->Open(folder);
    if (!values)
        return values.failure();
    store() = {.values = std::move(*values), .database = std::move(database), .folder = folder};
    return {};
}

const std::filesystem::path& Prefs::folder() {
    return store().folder;
}

void Prefs::Close() {
    Commit();
    store() = {};
}

void Prefs::Commit() {
    Store& prefs = store();
    if (!prefs.database || prefs.unsaved.empty())
        return;
    const auto written = prefs.database->Write(prefs.unsaved);
    // Unsaved changes stay after a failure and go out with the next commit. Success clears the
    // flag, so a later run of failures is logged again.
    const bool wasFailing = std::exchange(prefs.failing, !written);
    if (written)
        prefs.unsaved.clear();
    else if (!wasFailing)
        Log::Error("@Prefs cannot save, and will keep trying: {}", written.error());
}

bool Prefs::HasKey(std::string_view key) {
    return store().values.contains(key);
}

int Prefs::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void Prefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Prefs::DeleteKey(std::string_view key) {
    const auto found = store().values.find(key);
    if (found == store().values.end())
        return;
    // An empty entry tells the database to delete the row. It is made before the erase, which
    // destroys the key that found points to.
    store().unsaved[found->first] = std::nullopt;
    store().values.erase(found);
}

void Prefs::DeleteAll() {
    for (const auto& [key, value] : std::exchange(store().values, {}))
        store().unsaved[key] = std::nullopt;
}

} // namespace mirvel
