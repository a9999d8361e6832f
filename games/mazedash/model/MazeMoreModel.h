#pragma once

#include "games/mazedash/model/data/MazeMoreLevelData.h"

namespace mirvel::mazedash {

// Owns the loaded stage of the second maze game, which has no rules or window yet.
class MazeMoreModel {
public:
    static constexpr std::string_view SOUND_PLAYER_BACK_PATH = "Sound/MazeMore/frog_back";
    static constexpr std::string_view SOUND_PLAYER_MOVE_PATH = "Sound/MazeMore/frog_move";
    static constexpr std::string_view SOUND_WIN = "Sound/MazeMore/frog_win";

    static MazeMoreModel& inst() {
        static MazeMoreModel model;
        return model;
    }

    // There is no play state to build.
    void Init() {}

    MazeMoreLevelData levelData;
};

} // namespace mirvel::mazedash
