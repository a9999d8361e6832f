#pragma once

#include "games/mazedash/model/data/MazeMoreLevelData.h"

namespace mirvel::mazedash {

// The entry object of the second maze game. It loads the selected stage and asks for a window that does not exist yet.
class MazeMoreManager {
public:
    void Init();
    void OnLevelDataLoaded(MazeMoreLevelData levelData);

private:
    void AllLoaded();
};

} // namespace mirvel::mazedash
