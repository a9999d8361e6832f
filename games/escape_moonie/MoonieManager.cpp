/*
 * Starts the game in steps: the sound, the UI package, then the colour table, the stage and the
 * window. LoadColorData is the callback of the package load, so the later steps run from there.
 * Sound, colours and the current stage are kept in the MoonieModel singleton, not in the manager.
 */
#include "games/escape_moonie/MoonieManager.h"

#include "engine/core/Log.h"
#include "framework/loading/AssetManager.h"
#include "framework/loading/UIPackageName.h"
#include "framework/loading/UITool.h"
#include "games/escape_moonie/model/moonie/MoonieModel.h"
#include "lobby/play/LoadStage.h"
#include "lobby/play/PlayWindow.h"

namespace mirvel::moonie {

void MoonieManager::Init() {
    LoadSound();
    UITool::LoadUIPackage(UIPackageName::MOONIE, {this, &MoonieManager::LoadColorData});
}

// The stage before goes; the colours and the sound stay for every stage.
void MoonieManager::Dispose() {
    MoonieModel::inst().levelData = {};
}

void MoonieManager::LoadSound() {
    if (!MoonieModel::inst().cilMove)
        MoonieModel::inst().cilMove = AssetManager::Load<AudioClip>("Sound/Moonie/move");
}

// A table from an earlier entry serves when the resource has gone bad since.
void MoonieManager::LoadColorData() {
    const Asset<TextAsset> table = AssetManager::Load<TextAsset>("bundle/Moonie/AllColor");
    if (const Result<std::vector<Color>> colors = MoonieModel::ParseColors(table ? table->text : ""))
        MoonieModel::inst().allColorLattice = *colors;
    else
        Log::Error("@MoonieManager bad colour table: {}", colors.error());
    // With no colours at all the chain ends here, before a stage is read or a window opened.
    if (!MoonieModel::inst().allColorLattice.empty())
        LoadLevelData();
}

void MoonieManager::LoadLevelData() {
    if (const auto level = LoadSelectedStage<MoonieLevelData>(&MoonieLevelData::Parse))
        OnLevelLoaded(*level);
}

void MoonieManager::OnLevelLoaded(const MoonieLevelData& level) {
    // Stored first, so levelData already holds this stage when the window opens.
    MoonieModel::inst().levelData = level;
    ShowMainWindow();
}

void MoonieManager::ShowMainWindow() {
    // A window still open from before is closed first, so that Enter does not meet it.
    if (WindowManager::IsOpened(WindowId::MOONIE))
        WindowManager::Close(WindowId::MOONIE, false);
    PlayWindow::Enter(WindowId::MOONIE);
}

} // namespace mirvel::moonie
