#include "framework/text/LangueDef.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/config/PlatformHooks.h"

namespace mirvel {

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
    return PlatformHooks::fixedCountryCode() == "MY" ? LangueCode::ms : LangueCode::en_US;
}

} // namespace mirvel
