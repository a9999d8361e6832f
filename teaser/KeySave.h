#pragma once

#include "engine/system/Prefs.h"

namespace mirvel::teaser {

// The preference keys of the brain-teaser game. Levels count from 0.
struct KeySave {
    static constexpr const char* levelWin = "levelWin";   // The highest level that a win has opened.
    static constexpr const char* levelPlay = "levelPlay"; // The level that the play scene opens.
    static constexpr const char* KeyHelp = "KeyHelp";
    static constexpr const char* KeyLanguage = "KeyLanguage"; // Of the menu's captions: 0 English, 1 Turkish.

    static constexpr int FIRST_HINT_KEYS = 3;

    static int hintKeys() { return Prefs::GetInt(KeyHelp, FIRST_HINT_KEYS); }
};

} // namespace mirvel::teaser
