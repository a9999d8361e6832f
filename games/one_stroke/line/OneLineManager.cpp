#include "games/one_stroke/line/OneLineManager.h"

#include "engine/core/Log.h"
#include "framework/loading/UIPackageName.h"
#include "framework/loading/UITool.h"
#include "games/one_stroke/model/line/OneLineModel.h"
#include "lobby/flow/GameLevelDataTool.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/play/PlayWindow.h"

namespace mirvel::one_stroke {

void OneLineManager::Start() {
    UITool::LoadUIPackage(UIPackageName::ONE_LINE, {this, &OneLineManager::OnLoadOneUIComplete});
}

void OneLineManager::OnLoadOneUIComplete() {
    GameLevelDataTool::LoadLevelData(GameSltInfo::name, GameSltInfo::mode, GameSltInfo::num,
                                     {this, &OneLineManager::ShowLevel});
}

void OneLineManager::ShowLevel(const std::string& stageText) {
    PathData data;
    if (const Result<> read = data.ParseFromJson(stageText); !read)
        return Log::Error("@OneLineManager bad stage {}: {}", GameSltInfo::key(), read.error());
    WindowManager::Close(WindowId::OL_PLAY); // It shows the stage that is about to be replaced.
    OneLineModel::inst().InitStageData(std::move(data));
    mirvel::PlayWindow::Enter(WindowId::OL_PLAY, GameSltInfo::level(), GameSltInfo::num);
}

} // namespace mirvel::one_stroke
