#pragma once

#include "engine/core/Owner.h"
#include "games/line_connect/model/weave/WeaveLineFormat.h"

namespace mirvel::line_connect {

// The entry object of WEAVE_LINE, kept by GameManager: it puts the selected stage into the model and opens a fresh
// window. For a refused stage it opens nothing, and GameManager takes the player back to the lobby.
class WeaveLineManager : public Owner {
public:
    void Init();
    void Dispose();

private:
    void LoadLevelData();
    void OnLevelDataLoaded(WeaveLineLevelData levelData);
    void AllLoaded();
};

} // namespace mirvel::line_connect
