#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/toolbox/PrefsModel.h"

namespace mirvel {

// A self-contained alternative to Prefs that a build may switch to: typed values in one JSON file in the data
// folder, optionally scrambled. A file that cannot be read is renamed aside, never overwritten.
// Until Initialize has succeeded, values live in memory only.
class PrefsManager {
public:
    using Key = const std::string&;

    static constexpr const char* String_Empty = "";

    static PrefsManager& inst();

    // An empty file name or an empty codeword is logged and refused.
    void Initialize(bool autoSaveData, const std::string& saveFileName,
                    const std::optional<std::string>& encryptionCodeword = std::nullopt);
    bool hasInit() const { return _hasInit; }

    void SetString(Key key, const std::string& value) { AddDataToSaveFile(key, value); }
    void SetInt(Key key, int value) { AddDataToSaveFile(key, value); }
    void SetUint(Key key, uint32_t value) { AddDataToSaveFile(key, value); }
    void SetFloat(Key key, float value);
    void SetBool(Key key, bool value) { AddDataToSaveFile(key, value); }

    std::string GetString(Key key, const std::string& defaultValue = String_Empty) { return Get(key, defaultValue); }
    int GetInt(Key key, int defaultValue = 0) { return Get(key, defaultValue); }
    uint32_t GetUint(Key key, uint32_t defaultValue = 0) { return Get(key, defaultValue); }
    float GetFloat(Key key, float defaultValue = 0) { return Get(key, defaultValue); }
    bool GetBool(Key key, bool defaultValue = false) { return Get(key, defaultValue); }

    // An array is one string, its elements joined by commas; a text that holds a comma comes back as two.
    void SetStringArray(Key key, const std::vector<std::string>& stringArray);
    void SetIntArray(Key key, const std::vector<int>& values);
    void SetUintArray(Key key, const std::vector<uint32_t>& values);
    void SetFloatArray(Key key, const std::vector<float>& values);
    void SetBoolArray(Key key, const std::vector<bool>& values);

    // An array with an element of another type is logged and reads as empty.
    std::vector<std::string> GetStringArray(Key key);
    std::vector<int> GetIntArray(Key key);
    std::vector<uint32_t> GetUintArray(Key key);
    std::vector<float> GetFloatArray(Key key);
    std::vector<bool> GetBoolArray(Key key);

    bool HasKey(Key key) { return GetSaveFile().HasKey(key); }
    bool HasKeyForString(Key key) { return Has<std::string>(key); }
    bool HasKeyForInt(Key key) { return Has<int>(key); }
    bool HasKeyForUint(Key key) { return Has<uint32_t>(key); }
    bool HasKeyForFloat(Key key) { return Has<float>(key); }
    bool HasKeyForBool(Key key) { return Has<bool>(key); }

    void DeleteKey(Key key);
    void DeleteString(Key key) { Delete<std::string>(key); }
    void DeleteInt(Key key) { Delete<int>(key); }
    void DeleteUint(Key key) { Delete<uint32_t>(key); }
    void DeleteFloat(Key key) { Delete<float>(key); }
    void DeleteBool(Key key) { Delete<bool>(key); }
    void DeleteAll();

    // The model in memory, read from the file on first use.
    PrefsModel& GetSaveFile();
    void SaveSaveFile(bool manualSave);
    void ManualySave() { SaveSaveFile(true); }
    void OverwriteLocalSaveFile(std::string_view data) { WriteToSaveFile(data); }

    std::filesystem::path GetSaveFilePath() const;
    bool DoesSaveFileExist() const;
    // The file's bytes, still scrambled.
    std::string GetSaveFileAsJson();

    // Other files in the data folder; ".json" is added to the name.
    static void WriteStringAsJson(const std::string& fileName, std::string_view text);
    static std::string ReadFileAsString(const std::string& fileName);

private:
    template <class T>
    void AddDataToSaveFile(Key key, const T& value) {
        GetSaveFile().table<T>()[key] = value;
        SaveSaveFile(false);
    }

    template <class T>
    T Get(Key key, const T& defaultValue) {
        const T* value = GetSaveFile().table<T>().Find(key);
        return value ? *value : defaultValue;
    }

    template <class T>
    bool Has(Key key) {
        return GetSaveFile().table<T>().Contains(key);
    }

    template <class T>
    void Delete(Key key) {
        GetSaveFile().table<T>().Erase(key);
        SaveSaveFile(false);
    }

    void Load();
    void SetDamagedFileAside();
    void CheckSaveFileExists();
    void CreateNewSaveFile() { WriteToSaveFile(PrefsModel().ToJson().Dump()); }
    void WriteToSaveFile(std::string_view data);
    std::string Scramble(std::string_view data) const;

    bool _autoSaveData = true;
    std::string _saveFileName;
    std::optional<std::string> _encryptionCodeword;
    std::optional<PrefsModel> _latestData;
    bool _hasInit = false;
};

} // namespace mirvel
