#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace mirvel {

// The player's language and its translations. Until the player chooses, the system language decides at each launch.
//
//   Langue/<code>_code.xml   the texts of the code:  <text original="source">translation</text>
//   Langue/<code>_ui.xml     the string table of the UI packages, which the toolkit reads
class LangueModel {
public:
    static constexpr const char* PREFS_KEY_LANGUE = "langue_code";

    static LangueModel& inst();

    // Reads both files. A file that is missing or malformed is logged and leaves the old texts in place.
    void Init();
    void LoadLangueText();
    void LoadUIText();

    const std::string& langueCode() const { return _langueCode; }
    // Saves the choice. The texts follow at the next Init, which a restart brings.
    void ChangeLangue(std::string_view langueCode);

    // The original itself when it has no translation.
    std::string Translation(std::string_view original) const;
    // For texts that may come translated already: nothing when the text is no original, and that is not noted.
    std::optional<std::string> KnownTranslation(std::string_view original) const;
    // The texts that were asked for and have none, for the checks of the language files.
    const std::set<std::string>& untranslated() const { return _untranslated; }

private:
    LangueModel();

    void SetLangueCode(std::string_view langueCode);

    std::string _langueCode;
    std::map<std::string, std::string, std::less<>> _dicCodeText;
    mutable std::set<std::string> _untranslated;
};

} // namespace mirvel
