#pragma once

#include "engine/loop/Layer.h"

namespace mirvel::teaser {

// The scenes of the brain-teaser game. Both are loaded on top of the lobby's.
struct TeaserScenes {
    static constexpr const char* MENU = "Menu";
    static constexpr const char* GAME_PLAY = "GamePlay";

    static void Register();
};

// The layers of the front page and of the game, lowest first. All lie above the puzzle collection.
struct LayerOrder {
    static constexpr int BACK_BUTTON = Layer::TOOLKIT_ORDER + 100;
    static constexpr int CAMERA = BACK_BUTTON + 1;
    static constexpr int LEVEL_WIDGETS = CAMERA + 1;
    static constexpr int PANELS = LEVEL_WIDGETS + 1;
    static constexpr int CLOSING_CARD = PANELS + 1;
    static constexpr int FRONT_PAGE = CLOSING_CARD + 1;
};

} // namespace mirvel::teaser
