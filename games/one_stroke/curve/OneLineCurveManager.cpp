/*
 * Starts the curve game as a chain in which each step calls the next: the UI packages, the
 * selected stage, the model, the window. A stage that does not load ends the chain before the
 * model is changed.
 */
#include "games/one_stroke/curve/OneLineCurveManager.h"

#include "framework/loading/UIPackageName.h"
#include "framework/loading/UITool.h"
#include "games/one_stroke/model/curve/OneLineCurveModel.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/play/LoadStage.h"
#include "lobby/play/PlayWindow.h"

namespace mirvel::one_stroke {
namespace {

constexpr std::array PACKAGES{UIPackageName::COMMON, UIPackageName::ONE_LINE_CURVE};

} // namespace

void OneLineCurveManager::Init() {
    // Without this a second start would count on from 2 to 3 and 4, and never equal the two
    // packages.
    _loadedCount = 0;
    LoadUI();
}

// The window of the stage before cannot stay: it shows the model, and the model forgets its listeners.
void OneLineCurveManager::Dispose() {
    WindowManager::Close(WindowId::ONE_LINE_CURVE);
    OneLineCurveModel::inst().Dispose();
}

void OneLineCurveManager::LoadUI() {
    for (const char* package : PACKAGES)
        UITool::LoadUIPackage(package, {this, &OneLineCurveManager::OnUILoaded});
}

void OneLineCurveManager::OnUILoaded() {
    if (++_loadedCount == PACKAGES.size())
        LoadLevelData();
}

void OneLineCurveManager::LoadLevelData() {
    if (auto level = LoadSelectedStage<OneLineCurveLevelData>(&OneLineCurveLevelData::Parse))
        OnLevelDataLoaded(std::move(*level));
}

void OneLineCurveManager::OnLevelDataLoaded(OneLineCurveLevelData level) {
    // The order matters: Init works on the level data, and the window's view builds its board from
    // the finished model.
    OneLineCurveModel::inst().levelData = std::move(level);
    OneLineCurveModel::inst().Init(GameSltInfo::key());
    mirvel::PlayWindow::Enter(WindowId::ONE_LINE_CURVE);
}

} // namespace mirvel::one_stroke
