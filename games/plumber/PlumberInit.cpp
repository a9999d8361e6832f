/*
 * Chains the start-up through callbacks: the loaded package leads to LoadCurrentLevel, and a sound
 * stage leads to OnStageLoaded.
 */
#include "games/plumber/PlumberInit.h"

#include "framework/loading/UIPackageName.h"
#include "framework/loading/UITool.h"
#include "games/plumber/PlumberLoadTool.h"
#include "games/plumber/model/PlumberTool.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/play/PlayWindow.h"

namespace mirvel::plumber {

void PlumberInit::Start() {
    PlumberTool::inst().Init();
    UITool::LoadUIPackage(UIPackageName::PLUMBER, {this, &PlumberInit::LoadCurrentLevel});
}

void PlumberInit::LoadCurrentLevel() {
    PlumberLoadTool::inst().LoadLevel(GameSltInfo::name, GameSltInfo::mode, GameSltInfo::num,
                                      {this, &PlumberInit::OnStageLoaded});
}

void PlumberInit::OnStageLoaded(const PlumberStage& stage) {
    // Board and answer go in before the window is entered, so it opens on a model that already
    // holds the selected stage.
    PlumberModel::inst().InitMap(stage.board);
    PlumberModel::inst().InitAnswer(stage.answer);
    PlayWindow::Enter(WindowId::PLUMBER_MAIN);
}

} // namespace mirvel::plumber
