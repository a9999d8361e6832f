/*
 * Loads Sudoku's UI package, and from the load's callback parses the selected stage and enters the
 * play window with it, so the window is not opened ahead of its package.
 */
#include "games/sudoku/SudokuInit.h"

#include "framework/loading/UIPackageName.h"
#include "framework/loading/UITool.h"
#include "lobby/play/LoadStage.h"
#include "lobby/play/PlayWindow.h"

namespace mirvel::sudoku {

void SudokuInit::Start() {
    UITool::LoadUIPackage(UIPackageName::SUDOKU, {this, &SudokuInit::OnLoadUIComplete});
}

void SudokuInit::OnLoadUIComplete() {
    if (const auto stage = LoadSelectedStage<SudokuStage>(&SudokuStage::Parse))
        ShowMainWindow(*stage);
}

void SudokuInit::ShowMainWindow(const SudokuStage& stage) {
    PlayWindow::Enter(WindowId::SUDOKU, stage);
}

} // namespace mirvel::sudoku
