/*
 * Opens the folding game step by step: packages, stage, model, the board's templates, then the
 * window. A step that fails returns without calling the next, so the window opens only after all
 * of them.
 */
#include "games/grid_puzzles/FoldingBlocksManager.h"

#include "framework/loading/AssetManager.h"
#include "framework/loading/UIPackageName.h"
#include "games/grid_puzzles/view/FoldingBlocksAssets.h"
#include "games/grid_puzzles/view/FoldingBlocksDefine.h"
#include "lobby/play/LoadStage.h"
#include "lobby/play/PlayWindow.h"

namespace mirvel::grid_puzzles {

void FoldingBlocksManager::Init() {
    LoadUI(UIPackageName::FOLDING_BLOCKS);
}

void FoldingBlocksManager::Dispose() {
    // With the list empty, a late package answer cannot match its size: a second answer makes the
    // count 2, compared with 0, and no stage is loaded.
    ForgetPackages();
    _modelFoldingBlocks.Dispose();
}

void FoldingBlocksManager::LoadLevelData() {
    if (auto levelData = LoadSelectedStage<FoldingBlocksLevelData>(&FoldingBlocksLevelData::Parse))
        OnLevelDataLoaded(std::move(*levelData));
}

void FoldingBlocksManager::OnLevelDataLoaded(FoldingBlocksLevelData levelData) {
    _modelFoldingBlocks.levelData = std::move(levelData);
    _modelFoldingBlocks.Init();
    LoadAssets();
}

void FoldingBlocksManager::LoadAssets() {
    // The templates are kept between stages, so a later entry goes straight to the window.
    if (!FoldingBlocksAssets::inst) {
        const auto assets = AssetManager::Load<Template>(FoldingBlocksDefine::FOLDING_BLOCKS_ASSETS);
        if (!assets)
            return;
        FoldingBlocksAssets::inst = assets->prototype().Get<FoldingBlocksAssets>();
    }
    AllLoaded();
}

void FoldingBlocksManager::AllLoaded() {
    ForgetPackages();
    PlayWindow::Enter(WindowId::FOLDING_BLOCKS_GAME);
}

} // namespace mirvel::grid_puzzles
