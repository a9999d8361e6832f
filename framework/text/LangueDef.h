#pragma once

#include <array>
#include <string>
#include <string_view>

namespace mirvel {

struct LangueCode {
    static constexpr const char* DEFAULT = "default"; // Never a language.
    static constexpr const char* en_US = "en_US";
    static constexpr const char* zh_CN = "zh_CN";
    static constexpr const char* zh_TW = "zh_TW";
    static constexpr const char* pt = "pt";
    static constexpr const char* ru = "ru";
    static constexpr const char* ja = "ja";
    static constexpr const char* es = "es";
    static constexpr const char* ko = "ko";
    static constexpr const char* id = "id";
    static constexpr const char* de = "de";
    static constexpr const char* ms = "ms";
    static constexpr const char* th = "th";
    static constexpr const char* vi = "vi";
    static constexpr const char* ar = "ar";
    static constexpr const char* it = "it";
    static constexpr const char* fr = "fr";

    static std::string Code2Iso(std::string_view code);
};

// A language with the name it gives itself.
struct LangueName {
    std::string_view code;
    std::string_view name;
};

struct LangueDef {
    // In the order of the language list.
    static constexpr std::array<LangueName, 16> LANGUES = {{
        {LangueCode::en_US, "English"},
        {LangueCode::zh_TW, "繁體中文"},
        {LangueCode::zh_CN, "简体中文"},
        {LangueCode::pt, "Português"},
        {LangueCode::ru, "русский язык"},
        {LangueCode::ja, "日本語"},
        {LangueCode::es, "Español"},
        {LangueCode::ko, "한국어"},
        {LangueCode::id, "Indonesia"},
        {LangueCode::de, "Deutsche"},
        {LangueCode::ms, "Melayu"},
        {LangueCode::th, "ไทย"},
        {LangueCode::vi, "Tiếng việt"},
        {LangueCode::ar, "العربية"},
        {LangueCode::it, "Italiano"},
        {LangueCode::fr, "Le français"},
    }};

    // The place in LANGUES, or -1.
    static int IndexOf(std::string_view langueCode);
    static std::string GetLangueName(std::string_view langueCode);
};

struct LangueTool {
    static std::string GetSystemDefaultLangue();
    static bool IsRTL(std::string_view code) { return code == LangueCode::ar; }
};

} // namespace mirvel
