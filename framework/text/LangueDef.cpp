#include "framework/text/LangueDef.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/system/Device.h"
#include "framework/config/PlatformHooks.h"

namespace mirvel {
namespace {

const std::map<SystemLanguage, const char*> CODE_OF_SYSTEM_LANGUAGE = {
    {SystemLanguage::Arabic, LangueCode::ar},
    {SystemLanguage::Chinese, LangueCode::zh_CN},
    {SystemLanguage::ChineseSimplified, LangueCode::zh_CN},
    {SystemLanguage::ChineseTraditional, LangueCode::zh_TW},
    {SystemLanguage::French, LangueCode::fr},
    {SystemLanguage::German, LangueCode::de},
    {SystemLanguage::Indonesian, LangueCode::id},
    {SystemLanguage::Italian, LangueCode::it},
    {SystemLanguage::Japanese, LangueCode::ja},
    {SystemLanguage::Korean, LangueCode::ko},
    {SystemLanguage::Portuguese, LangueCode::pt},
    {SystemLanguage::Russian, LangueCode::ru},
    {SystemLanguage::Spanish, LangueCode::es},
    {SystemLanguage::Thai, LangueCode::th},
    {SystemLanguage::Vietnamese, LangueCode::vi},
};

} // namespace

std::string LangueCode::Code2Iso(std::string_view code) {
    for (const std::string_view iso : {"pt_BR", "es_ES", "ja_JP", "ko_KR"}) {
        if (iso.substr(0, 2) == code)
            return std::string(iso);
    }
    return std::string(code);
}

int LangueDef::IndexOf(std::string_view langueCode) {
    const auto langue = std::ranges::find(LANGUES, langueCode, &LangueName::code);
    return langue == LANGUES.end() ? -1 : static_cast<int>(langue - LANGUES.begin());
}

std::string LangueDef::GetLangueName(std::string_view langueCode) {
    const int index = IndexOf(langueCode);
    if (index >= 0)
        return std::string(LANGUES[index].name);
    Log::Error("@LangueDefine un handle langue name: {}", langueCode);
    return "";
}

std::string LangueTool::GetSystemDefaultLangue() {
    if (const auto code = CODE_OF_SYSTEM_LANGUAGE.find(Device::language()); code != CODE_OF_SYSTEM_LANGUAGE.end())
        return code->second;
    return PlatformHooks::fixedCountryCode() == "MY" ? LangueCode::ms : LangueCode::en_US;
}

} // namespace mirvel
