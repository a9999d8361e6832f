/*
 * Takes the selected tangram stage from package loading to the open window, one callback starting
 * the next. The reader lets unfinished records through, so the playability check happens here,
 * before the shared model is touched.
 */
#include "games/tangram_block/TangramManager.h"

#include "engine/core/Log.h"
#include "framework/loading/UIPackageName.h"
#include "framework/loading/UITool.h"
#include "games/tangram_block/TangramIOManager.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/play/PlayWindow.h"

namespace mirvel::tangram {

void TangramManager::LoadUI() {
    if (UITool::LoadUIPackage(UIPackageName::COMMON))
        UITool::LoadUIPackage(UIPackageName::TANGRAM, {this, &TangramManager::LoadLevelData});
}

void TangramManager::LoadLevelData() {
    TangramIOManager::inst().LoadLevelData(GameSltInfo::name, GameSltInfo::mode, GameSltInfo::num,
                                           {this, &TangramManager::OnLevelDataLoaded});
}

void TangramManager::OnLevelDataLoaded(const TangramLevelData* levelData) {
    // Null and unplayable records share this exit, so the dereference below is reached only with a
    // record.
    if (const Result<> playable = levelData ? levelData->CheckPlayable() : Fail("it is empty"); !playable)
        return Log::Error("@TangramManager bad stage {}: {}", GameSltInfo::key(), playable.error());
    _modelTangram.levelData = *levelData;
    _modelTangram.Init();
    PlayWindow::Enter(WindowId::TANGRAM);
}

} // namespace mirvel::tangram
