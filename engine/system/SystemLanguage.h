#pragma once

#include <string_view>

namespace mirvel {

enum class SystemLanguage {
    Unknown,
    Arabic,
    Chinese, // When the locale names neither a script nor a region.
    ChineseSimplified,
    ChineseTraditional,
    English,
    French,
    German,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Spanish,
    Thai,
    Turkish,
    Vietnamese,
};

// Reads a locale name such as "pt_BR.UTF-8" or "zh-Hant".
SystemLanguage LanguageOfLocale(std::string_view locale);

} // namespace mirvel
