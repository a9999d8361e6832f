/*
 * Starts a stage as a chain of callbacks. The common UI package is requested first, and the game's
 * own only if that succeeds. Its callback reads the stage chosen in GameSltInfo, and a stage that
 * passes fills the shared model and opens the play window.
 */
#include "games/tangram_block/BlockManager.h"

#include "framework/loading/UIPackageName.h"
#include "framework/loading/UITool.h"
#include "games/tangram_block/BlockIOManager.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/play/PlayWindow.h"

namespace mirvel::block {
namespace {

WindowId WindowFor(BlockLevelType levelType) {
    switch (levelType) {
        case BlockLevelType::Triangle:
            return WindowId::BLOCK_TRIANGLE;
        case BlockLevelType::Hexes:
            return WindowId::BLOCK_HEXES;
        default:
            return WindowId::BLOCK_RECT;
    }
}

} // namespace

void BlockManager::Init() {
    if (UITool::LoadUIPackage(UIPackageName::COMMON))
        UITool::LoadUIPackage(UIPackageName::BLOCK, {this, &BlockManager::LoadLevelData});
}

void BlockManager::LoadLevelData() {
    BlockIOManager::inst().LoadLevelData(GameSltInfo::name, GameSltInfo::mode, GameSltInfo::num,
                                         {this, &BlockManager::OnLevelDataLoaded});
}

void BlockManager::OnLevelDataLoaded(const BlockLevelData& levelData) {
    _modelBlock.mode = GameSltInfo::level();
    _modelBlock.level = GameSltInfo::num;
    _modelBlock.levelData = levelData;
    // The model is shared between stages, so the selection, places and hints of the last one must
    // go before the window opens.
    _modelBlock.Init();
    PlayWindow::Enter(WindowFor(levelData.levelType));
}

} // namespace mirvel::block
