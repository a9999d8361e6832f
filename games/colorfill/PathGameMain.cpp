/*
 * Brings the selected level to the screen in one chain: LoadData, then the model, then the UI
 * package, then the window. The two games differ only in the model, package and window that their
 * constructors hand to the base.
 */
#include "games/colorfill/PathGameMain.h"

#include "framework/loading/UIPackageName.h"
#include "framework/loading/UITool.h"
#include "games/colorfill/ColorFillLoadTool.h"
#include "games/colorfill/model/ColorFillModel.h"
#include "games/colorfill/model/FillOneLineModel.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/play/PlayWindow.h"

namespace mirvel::colorfill {

void PathGameMain::LoadData() {
    // The selection is read at the moment of the call, so it must be made before LoadData.
    ColorFillLoadTool::LoadLevelData(GameSltInfo::mode, GameSltInfo::num,
                                     {this, &PathGameMain::OnLoadLevelDataCompleted}, GameSltInfo::name);
}

// A window that is still open points into the model, so it goes first.
void PathGameMain::OnLoadLevelDataCompleted(const LevelData& levelData) {
    if (WindowManager::IsOpened(_window))
        WindowManager::Close(_window);
    _model.SetLevelData(levelData);
    LoadUI();
}

void PathGameMain::LoadUI() {
    // The window is entered from the callback, so the package is asked for first.
    UITool::LoadUIPackage(_package, {this, &PathGameMain::ShowMainWindow});
}

void PathGameMain::ShowMainWindow() {
    PlayWindow::Enter(_window);
}

ColorFillMain::ColorFillMain()
    : PathGameMain(ColorFillModel::inst(), UIPackageName::COLOR_FILL, WindowId::COLORFILL_MAIN) {}

FillOneLineMain::FillOneLineMain()
    : PathGameMain(FillOneLineModel::inst(), UIPackageName::FILL_ONE_LINE, WindowId::FILL_ONE_LINE) {}

} // namespace mirvel::colorfill
