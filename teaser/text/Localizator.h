#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/core/Result.h"
#include "engine/system/SystemLanguage.h"
#include "teaser/text/LanguageSelector.h"
#include "teaser/text/XMLNode.h"

namespace mirvel::teaser {

// The brain-teaser game's string table, read on first use from "loc" and the optional "user_loc":
//
//   <body>
//     <Languages><English tag="en"/></Languages>        only in "loc"
//     <Text><Line text="key"><en>translation</en></Line></Text>
//   </body>
//
// Within a file the last line of a key wins; "user_loc" only adds what "loc" lacks.
class Localizator {
public:
    static constexpr const char* basic_filename = "loc";
    static constexpr std::array ext_filenames = {"user_loc"};

    static void Init();
    // A bad file is logged and leaves the table empty.
    static void ImportStrings();
    static void InitStringsHard() { strings.clear(); }
    // Keeps a text that is already there. An empty text stands for the key.
    static void AddString(const std::string& key, const std::string& text, SystemLanguage language);

    // In the selector's language. A missing text gives a notice that names the key.
    static std::string GetLoc(const std::string& key);
    static std::string GetString(const std::string& key, SystemLanguage language);
    // Neither loads the table.
    static bool HasString(const std::string& key) { return strings.contains(key); }
    static bool HasString(const std::string& key, SystemLanguage language);

    // Replaces each "[key]" of word characters and spaces by its text.
    static std::string Localize(std::string_view source);

private:
    static SystemLanguage LanguageKeyCompare(LanguageSelector::Language language);
    static Result<> ParseXml(std::string_view text);
    static Result<> ParseExtXml(std::string_view text);
    static Result<> ParseLanguages(XMLNode* node);
    static Result<> ParseText(XMLNode* node);

    static inline std::map<std::string, std::map<SystemLanguage, std::string>> strings;
    static inline std::map<std::string, SystemLanguage> languageTags;
    static inline bool isInited = false;
};

} // namespace mirvel::teaser
