/*
 * Loads the shape list and then the selected stage, which is parsed against those shapes, and goes
 * on to the rules and the window. The shapes live in the model, so they are read again only while
 * that list is empty.
 */
#include "games/grid_puzzles/ShikakuGameManager.h"

#include "engine/core/Log.h"
#include "framework/loading/AssetManager.h"
#include "framework/loading/UIPackageName.h"
#include "lobby/play/LoadStage.h"
#include "lobby/play/PlayWindow.h"
#include "progression/model/roulette/RouletteModel.h"

namespace mirvel::grid_puzzles {
namespace {

constexpr const char* SHAPE_DATA = "bundle/Shikaku/ShapeData";

} // namespace

void ShikakuGameManager::Init() {
    // Each region the model reports as broken counts as one try towards the prize wheel.
    _modelShikakuGame.onRegionBroken = [] { RouletteModel::inst().AddTry(); };
    LoadUI(UIPackageName::SHIKAKU);
}

void ShikakuGameManager::Dispose() {
    ForgetPackages();
    _modelShikakuGame.Dispose();
    _modelShikakuGame.levelData = {};
}

// Without the shapes, only the stages that need one are refused.
void ShikakuGameManager::OnPackagesLoaded() {
    // Comes before the stage, whose parser reads this list. After a failed load the list is still
    // empty, so the next entry tries again.
    if (_modelShikakuGame.lstShapeData.empty())
        LoadShapeData();
    LoadLevelData();
}

void ShikakuGameManager::LoadShapeData() {
    const Asset<TextAsset> asset = AssetManager::Load<TextAsset>(SHAPE_DATA);
    if (!asset)
        return;
    auto shapes = ShikakuShapeData::ParseList(asset->text);
    // A bad list is logged and dropped whole; the stage is still attempted.
    if (!shapes)
        return Log::Error("@ShikakuGameManager bad {}: {}", SHAPE_DATA, shapes.error());
    _modelShikakuGame.lstShapeData = std::move(*shapes);
}

void ShikakuGameManager::LoadLevelData() {
    // The parser takes only text from LoadSelectedStage, so the lambda adds the shapes.
    const auto parse = [this](std::string_view text) {
        return ShikakuLevelData::Parse(text, _modelShikakuGame.lstShapeData);
    };
    if (auto levelData = LoadSelectedStage<ShikakuLevelData>(parse))
        OnLevelDataLoaded(std::move(*levelData));
}

void ShikakuGameManager::OnLevelDataLoaded(ShikakuLevelData levelData) {
    _modelShikakuGame.levelData = std::move(levelData);
    _modelShikakuGame.Init(SelectedPlace());
    AllLoaded();
}

void ShikakuGameManager::AllLoaded() {
    ForgetPackages();
    PlayWindow::Enter(WindowId::SHIKAKU_GAME);
}

} // namespace mirvel::grid_puzzles
