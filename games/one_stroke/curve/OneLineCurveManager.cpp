#include "games/one_stroke/curve/OneLineCurveManager.h"

#include "engine/core/Log.h"
#include "framework/loading/UIPackageName.h"
#include "framework/loading/UITool.h"
#include "games/one_stroke/model/curve/OneLineCurveModel.h"
#include "lobby/flow/GameLevelDataTool.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/play/PlayWindow.h"

namespace mirvel::one_stroke {
namespace {

constexpr std::array PACKAGES{UIPackageName::COMMON, UIPackageName::ONE_LINE_CURVE};

} // namespace

void OneLineCurveManager::Init() {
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
    GameLevelDataTool::LoadLevelData(GameSltInfo::name, GameSltInfo::mode, GameSltInfo::num,
                                     {this, &OneLineCurveManager::OnLevelDataLoaded});
}

void OneLineCurveManager::OnLevelDataLoaded(const std::string& stageText) {
    Result<OneLineCurveLevelData> level = OneLineCurveLevelData::Parse(stageText);
    if (!level)
        return Log::Error("@OneLineCurveManager bad stage {}: {}", GameSltInfo::key(), level.error());
    OneLineCurveModel::inst().levelData = std::move(*level);
    OneLineCurveModel::inst().Init(GameSltInfo::key());
    mirvel::PlayWindow::Enter(WindowId::ONE_LINE_CURVE);
}

} // namespace mirvel::one_stroke
