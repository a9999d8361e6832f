#pragma once

#include "engine/core/Owner.h"
#include "games/tangram_block/model/block/BlockModel.h"

namespace mirvel::block {

// The shape-fitting game's entry object, kept by GameManager: it puts the selected stage into the model and opens
// the window for its kind of cell. When the stage is refused, GameManager takes the player back to the lobby.
class BlockManager : public Owner {
public:
    void Init();
    void Dispose() { _modelBlock.Dispose(); }

private:
    void LoadLevelData();
    void OnLevelDataLoaded(const BlockLevelData& levelData);

    BlockModel& _modelBlock = BlockModel::inst();
};

} // namespace mirvel::block
