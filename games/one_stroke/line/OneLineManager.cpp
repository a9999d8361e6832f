/*
 * Runs the way from a selected stage to an open window: load the UI package, parse the stage, fill
 * the model, enter the window. Each step starts only once the one before it has succeeded.
 */
#include "games/one_stroke/line/OneLineManager.h"

#include "framework/loading/UIPackageName.h"
#include "framework/loading/UITool.h"
#include "games/one_stroke/model/line/OneLineModel.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/play/LoadStage.h"
#include "lobby/play/PlayWindow.h"

namespace mirvel::one_stroke {
namespace {

Result<PathData> ParsePathData(const std::string& text) {
    PathData data;
    if (const Result<> read = data.ParseFromJson(text); !read)
        return read.failure();
    return data;
}

} // namespace

void OneLineManager::Start() {
    UITool::LoadUIPackage(UIPackageName::ONE_LINE, {this, &OneLineManager::OnLoadOneUIComplete});
}

void OneLineManager::OnLoadOneUIComplete() {
    if (auto data = LoadSelectedStage<PathData>(&ParsePathData))
        ShowLevel(std::move(*data));
}

void OneLineManager::ShowLevel(PathData data) {
    WindowManager::Close(WindowId::OL_PLAY); // It shows the stage that is about to be replaced.
    // The window reads the stage from the model while it builds its board, so the model must be
    // filled before Enter.
    OneLineModel::inst().InitStageData(std::move(data));
    mirvel::PlayWindow::Enter(WindowId::OL_PLAY, GameSltInfo::level(), GameSltInfo::num);
}

} // namespace mirvel::one_stroke
