#pragma once

#include "framework/game/GameName.h"

namespace mirvel::tangram {

// The scale of a piece in the tray.
constexpr float NotPlacedSize(GameName game) {
    switch (game) {
        case GameName::TANGRAM:
            return 0.25f;
        case GameName::TANGRAM_SHAPES:
            return 0.45f;
        default:
            return 0.3f;
    }
}

// Names the game's packs and the editor's output folder.
constexpr const char* FolderOf(GameName game) {
    switch (game) {
        case GameName::TANGRAM_SHAPES:
            return "TangramShapes";
        case GameName::TANGRAM_CLASSIC:
            return "TangramClassic";
        default:
            return "Tangram";
    }
}

} // namespace mirvel::tangram
