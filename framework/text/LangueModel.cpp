#include "framework/text/LangueModel.h"

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/graphics/TextLayout.h"
#include "engine/system/Prefs.h"
#include "framework/loading/AssetManager.h"
#include "framework/loading/GamePath.h"
#include "framework/text/LangueDef.h"
#include "ui/toolkit/package/UIPackage.h"

namespace mirvel {

namespace {

bool CheckCode(std::string_view langueCode) {
    const bool isKnown = LangueDef::IndexOf(langueCode) >= 0;
    if (!isKnown)
        Log::Error("@LangueModel unknown langue code {}", langueCode);
    return isKnown;
}

} // namespace

LangueModel& LangueModel::inst() {
    static LangueModel model;
    return model;
}

LangueModel::LangueModel() {
    const std::string stored = Prefs::GetString(PREFS_KEY_LANGUE);
    SetLangueCode(!stored.empty() && CheckCode(stored) ? stored : LangueTool::GetSystemDefaultLangue());
}

void LangueModel::Init() {
    LoadLangueText();
    LoadUIText();
}

void LangueModel::LoadLangueText() {
    const std::string url = GamePath::LANGUE + _langueCode + "_code";
    const auto file = AssetManager::Load<TextAsset>(url);
    if (!file)
        return Log::Error("un find langue code text @{}", _langueCode);
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(file->text.data(), file->text.size()); !parsed)
        return Log::Error("@LangueModel bad {}: {} at byte {}", url, parsed.description(), parsed.offset);

    _dicCodeText.clear();
    for (const pugi::xml_node entry : document.last_child().children()) {
        if (entry.type() != pugi::node_element)
            continue;
        const std::string_view original = entry.attribute("original").value();
        if (entry.text().empty())
            return Log::Error("@LangueModel bad {}: no text for \"{}\"", url, original);
        if (!_dicCodeText.emplace(original, entry.text().get()).second)
            return Log::Error("@LangueModel bad {}: repeated key \"{}\"", url, original);
    }
}

void LangueModel::LoadUIText() {
    const auto file = AssetManager::Load<TextAsset>(GamePath::LANGUE + _langueCode + "_ui");
    if (!file)
        return Log::Error("un find langue ui text @{}", _langueCode);
    if (const Result<> read = UIPackage::SetStrings(file->text); !read)
        Log::Error("@LangueModel bad ui text @{}: {}", _langueCode, read.error());
}

void LangueModel::ChangeLangue(std::string_view langueCode) {
    if (langueCode == _langueCode || !CheckCode(langueCode))
        return;
    SetLangueCode(langueCode);
    Prefs::SetString(PREFS_KEY_LANGUE, langueCode);
}

std::string LangueModel::Translation(std::string_view original) const {
    const auto entry = _dicCodeText.find(original);
    if (entry != _dicCodeText.end())
        return entry->second;
    if (!original.empty())
        _untranslated.emplace(original);
    return std::string(original);
}

std::optional<std::string> LangueModel::KnownTranslation(std::string_view original) const {
    const auto entry = _dicCodeText.find(original);
    return entry != _dicCodeText.end() ? std::optional(entry->second) : std::nullopt;
}

void LangueModel::SetLangueCode(std::string_view langueCode) {
    _langueCode = langueCode;
    TextLayout::SetLanguage(langueCode, LangueTool::IsRTL(langueCode));
}

} // namespace mirvel
