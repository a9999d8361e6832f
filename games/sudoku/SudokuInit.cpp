#include "games/sudoku/SudokuInit.h"

#include "engine/core/Log.h"
#include "framework/loading/UIPackageName.h"
#include "framework/loading/UITool.h"
#include "games/sudoku/model/SudokuStage.h"
#include "lobby/flow/GameLevelDataTool.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/play/PlayWindow.h"

namespace mirvel::sudoku {

void SudokuInit::Start() {
    UITool::LoadUIPackage(UIPackageName::SUDOKU, {this, &SudokuInit::OnLoadUIComplete});
}

void SudokuInit::OnLoadUIComplete() {
    GameLevelDataTool::LoadLevelData(GameSltInfo::name, GameSltInfo::mode, GameSltInfo::num,
                                     {this, &SudokuInit::ShowMainWindow});
}

void SudokuInit::ShowMainWindow(const std::string& stageText) {
    const Result<SudokuStage> stage = SudokuStage::Parse(stageText);
    if (!stage)
        return Log::Error("@SudokuInit bad stage {}: {}", GameSltInfo::key(), stage.error());
    PlayWindow::Enter(WindowId::SUDOKU, *stage);
}

} // namespace mirvel::sudoku
