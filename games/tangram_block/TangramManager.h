#pragma once

#include "engine/core/Owner.h"
#include "games/tangram_block/model/tangram/TangramModel.h"

namespace mirvel::tangram {

// The entry object of the three tangram games, kept by GameManager: it puts the selected stage into the model and
// opens the window. When the stage is refused it opens nothing, and GameManager takes the player back to the lobby.
class TangramManager : public Owner {
public:
    void Init() { LoadUI(); }
    void Dispose() { _modelTangram.Dispose(); }

private:
    void LoadUI();
    void LoadLevelData();
    void OnLevelDataLoaded(const TangramLevelData* levelData);

    TangramModel& _modelTangram = TangramModel::inst();
};

} // namespace mirvel::tangram
