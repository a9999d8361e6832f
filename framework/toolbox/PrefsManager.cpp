#include "framework/toolbox/PrefsManager.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/system/Files.h"
#include "engine/system/Prefs.h"
#include "framework/toolbox/DataScrambler.h"

namespace mirvel {

namespace {

namespace fs = std::filesystem;

template <class T>
std::string Join(const std::vector<T>& values) {
    std::vector<std::string> texts;
    for (const T& value : values)
        texts.push_back(Format("{0}", value));
    return fmt::format("{}", fmt::join(texts, ","));
}

template <class T>
std::vector<T> ParseEach(const std::vector<std::string>& texts, std::optional<T> (*parse)(std::string_view)) {
    std::vector<T> values;
    for (const std::string& text : texts) {
        const std::optional<T> value = parse(text);
        if (!value) {
            Log::Error("@PrefsManager bad array element {}", text);
            return {};
        }
        values.push_back(*value);
    }
    return values;
}

std::optional<uint32_t> ParseUint(std::string_view text) {
    const auto number = ParseInt64(text);
    return number && std::in_range<uint32_t>(*number) ? std::optional<uint32_t>(*number) : std::nullopt;
}

std::optional<bool> ParseBool(std::string_view text) {
    if (text == "True" || text == "true")
        return true;
    return text == "False" || text == "false" ? std::optional(false) : std::nullopt;
}

void WriteOrLog(const fs::path& path, std::string_view bytes) {
    if (const Result<> written = WriteFile(path, bytes); !written)
        Log::Error("@PrefsManager {}", written.error());
}

std::string ReadOrEmpty(const fs::path& path) {
    const Result<std::string> bytes = ReadFile(path);
    return bytes ? *bytes : "";
}

} // namespace

PrefsManager& PrefsManager::inst() {
    static PrefsManager manager;
    return manager;
}

void PrefsManager::Initialize(bool autoSaveData, const std::string& saveFileName,
                              const std::optional<std::string>& encryptionCodeword) {
    if (saveFileName.empty() || encryptionCodeword == "")
        return Log::Error("@PrefsManager the file name and the codeword must not be empty");
    _autoSaveData = autoSaveData;
    _saveFileName = saveFileName;
    _encryptionCodeword = encryptionCodeword;
    _hasInit = true;
    _latestData.reset();
    GetSaveFile();
}

void PrefsManager::SetFloat(Key key, float value) {
    if (!std::isfinite(value)) // JSON cannot hold it, and the whole file would be refused at the next start.
        return Log::Error("@PrefsManager bad number {} for {}", value, key);
    AddDataToSaveFile(key, value);
}

void PrefsManager::SetStringArray(Key key, const std::vector<std::string>& stringArray) {
    SetString(key, Join(stringArray));
}

void PrefsManager::SetIntArray(Key key, const std::vector<int>& values) {
    SetString(key, Join(values));
}

void PrefsManager::SetUintArray(Key key, const std::vector<uint32_t>& values) {
    SetString(key, Join(values));
}

void PrefsManager::SetFloatArray(Key key, const std::vector<float>& values) {
    SetString(key, Join(values));
}

void PrefsManager::SetBoolArray(Key key, const std::vector<bool>& values) {
    SetString(key, Join(values));
}

std::vector<std::string> PrefsManager::GetStringArray(Key key) {
    const std::string text = GetString(key);
    return text.empty() ? std::vector<std::string>() : Split(text, ',');
}

std::vector<int> PrefsManager::GetIntArray(Key key) {
    return ParseEach(GetStringArray(key), ParseInt);
}

std::vector<uint32_t> PrefsManager::GetUintArray(Key key) {
    return ParseEach(GetStringArray(key), ParseUint);
}

std::vector<float> PrefsManager::GetFloatArray(Key key) {
    return ParseEach(GetStringArray(key), ParseFloat);
}

std::vector<bool> PrefsManager::GetBoolArray(Key key) {
    return ParseEach(GetStringArray(key), ParseBool);
}

void PrefsManager::DeleteKey(Key key) {
    GetSaveFile().DeleteKey(key);
    SaveSaveFile(false);
}

void PrefsManager::DeleteAll() {
    _latestData.emplace();
    CreateNewSaveFile();
}

PrefsModel& PrefsManager::GetSaveFile() {
    CheckSaveFileExists();
    if (!_latestData)
        Load();
    return *_latestData;
}

void PrefsManager::SaveSaveFile(bool manualSave) {
    if (_autoSaveData || manualSave)
        WriteToSaveFile(GetSaveFile().ToJson().Dump());
}

fs::path PrefsManager::GetSaveFilePath() const {
    return Prefs::folder() / _saveFileName;
}

bool PrefsManager::DoesSaveFileExist() const {
    std::error_code error;
    return _hasInit && fs::exists(GetSaveFilePath(), error);
}

std::string PrefsManager::GetSaveFileAsJson() {
    CheckSaveFileExists();
    return ReadOrEmpty(GetSaveFilePath());
}

void PrefsManager::WriteStringAsJson(const std::string& fileName, std::string_view text) {
    WriteOrLog(Prefs::folder() / (fileName + ".json"), text);
}

std::string PrefsManager::ReadFileAsString(const std::string& fileName) {
    return ReadOrEmpty(Prefs::folder() / (fileName + ".json"));
}

void PrefsManager::Load() {
    _latestData.emplace();
    if (!DoesSaveFileExist())
        return;
    Result<PrefsModel> model = ReadJson(Scramble(GetSaveFileAsJson()), PrefsModel::FromJson);
    if (model) {
        _latestData = std::move(*model);
        return;
    }
    SetDamagedFileAside();
    Log::Write(LogLevel::Exception, "SAVE FILE IN WRONG FORMAT, CREATING NEW SAVE FILE : " + model.error());
    DeleteAll();
}

void PrefsManager::SetDamagedFileAside() {
    std::error_code error;
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number)
        aside = fmt::format("{}.damaged-{}", GetSaveFilePath().string(), number);
    fs::rename(GetSaveFilePath(), aside, error);
    if (error) {
        Log::Error("@PrefsManager cannot set {} aside, so nothing will be saved: {}", _saveFileName, error.message());
        _hasInit = false;
    }
}

void PrefsManager::CheckSaveFileExists() {
    if (!DoesSaveFileExist())
        CreateNewSaveFile();
}

void PrefsManager::WriteToSaveFile(std::string_view data) {
    if (_hasInit)
        WriteOrLog(GetSaveFilePath(), Scramble(data));
}

std::string PrefsManager::Scramble(std::string_view data) const {
    return _encryptionCodeword ? DataScrambler(data, *_encryptionCodeword) : std::string(data);
}

} // namespace mirvel
