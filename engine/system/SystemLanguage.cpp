/*
 * Cuts a locale name down to its language code and looks that up in a table; for Chinese the
 * script or region that follows decides the answer.
 */
#include "engine/system/SystemLanguage.h"

#include <map>

namespace mirvel {
namespace {

SystemLanguage ChineseOf(std::string_view variant) {
    if (variant.empty())
        return SystemLanguage::Chinese;
    for (const std::string_view traditional : {"Hant", "TW", "HK", "MO"}) {
        // The variant still has its separator, as in "_TW", which substr(1) drops; on an empty
        // variant that call would throw, hence the early return above. "_CN" matches nothing here
        // and gives simplified.
        if (variant.substr(1).starts_with(traditional))
            return SystemLanguage::ChineseTraditional;
    }
    return SystemLanguage::ChineseSimplified;
}

} // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
    using enum SystemLanguage;
    static const std::map<std::string_view, SystemLanguage> BY_CODE = {
        {"C", English},     {"POSIX", English}, {"ar", Arabic},  {"de", German},    {"en", English}, {"es", Spanish},
        {"fr", French},     {"id", Indonesian}, {"it", Italian}, {"ja", Japanese},  {"ko", Korean},  {"ru", Russian},
        {"pt", Portuguese}, {"th", Thai},       {"tr", Turkish}, {"vi", Vietnamese}};

    // "pt_BR.UTF-8" becomes "pt_BR" here and "pt" below. Without a separator the whole text is
    // kept.
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    const std::string_view code = name.substr(0, name.find_first_of("_-"));
    if (code == "zh")
        return ChineseOf(name.substr(code.size()));
    const auto found = BY_CODE.find(code);
    return found == BY_CODE.end() ? Unknown : found->second;
}

} // namespace mirvel
