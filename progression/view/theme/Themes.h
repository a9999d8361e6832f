#pragma once

#include "framework/game/GameTheme.h"

namespace mirvel {

// Makes the whole app follow the player's theme without any window knowing of it: colours through the palette,
// pictures through each component's GameThemeControllerProxy, weather through GameThemeEffectManager.
class Themes {
public:
    static constexpr const char* SNOW_TEMPLATE = "Prefabs/FX/snow_FX";

    // Call once, after the preferences are open and before any component is built.
    static void Install();
    static GameTheme Shown();
};

} // namespace mirvel
