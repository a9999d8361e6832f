#include "games/escape_moonie/EscapeManager.h"

#include "engine/core/Log.h"
#include "framework/loading/AssetManager.h"
#include "games/escape_moonie/model/escape/EscapeModel.h"
#include "lobby/flow/GameLevelDataTool.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/play/PlayWindow.h"

namespace mirvel::escape {
namespace {

// The board is never scaled, so this is all that the screen holds.
constexpr int MAX_COLUMNS = 6;
constexpr int MAX_ROWS = 7;

} // namespace

void EscapeManager::Init() {
    LoadSound();
    LoadLevelData();
}

void EscapeManager::Dispose() {
    EscapeModel::inst().Clear();
}

void EscapeManager::LoadSound() {
    if (!EscapeModel::inst().moveEnd)
        EscapeModel::inst().moveEnd = AssetManager::Load<AudioClip>("Sound/Escape/move_end");
}

void EscapeManager::LoadLevelData() {
    GameLevelDataTool::LoadLevelData(GameSltInfo::name, GameSltInfo::mode, GameSltInfo::num,
                                     {this, &EscapeManager::OnLevelLoaded});
}

void EscapeManager::OnLevelLoaded(const std::string& text) {
    Result<EscapeMap> map = EscapeMap::Parse(text);
    if (map && (map->width > MAX_COLUMNS || map->height > MAX_ROWS))
        map = Fail("the board does not fit the screen");
    if (!map)
        return Log::Error("@EscapeManager bad stage {}: {}", GameSltInfo::key(), map.error());
    EscapeModel::inst().InitEscapeData(*map, GameSltInfo::level(), GameSltInfo::num);
    PlayWindow::Enter(WindowId::ESCAPE);
}

} // namespace mirvel::escape
