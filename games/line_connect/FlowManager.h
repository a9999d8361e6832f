#pragma once

#include "engine/core/Owner.h"
#include "games/line_connect/model/flow/FlowLevelData.h"

namespace mirvel::line_connect {

// The entry object of FLOW and FLOW_EXTEND, kept by GameManager: it puts the selected stage into the model and opens
// the window for its shape. For a refused stage it opens nothing, and GameManager takes the player back to the lobby.
class FlowManager : public Owner {
public:
    void Init();
    void Dispose();

private:
    void LoadLevelData();
    void OnLevelDataLoaded(FlowLevelData levelData);
    void AllLoaded();
};

} // namespace mirvel::line_connect
