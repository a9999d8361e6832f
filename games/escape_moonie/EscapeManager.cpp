/*
 * Loads the selected stage of the sliding-block game, checks that its board fits and opens the
 * play window on it. Init loads the sound before the stage, and Dispose clears the shared model.
 */
#include "games/escape_moonie/EscapeManager.h"

#include "framework/loading/AssetManager.h"
#include "games/escape_moonie/model/escape/EscapeModel.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/play/LoadStage.h"
#include "lobby/play/PlayWindow.h"

namespace mirvel::escape {
namespace {

// The board is never scaled, so this is all that the screen holds.
constexpr int MAX_COLUMNS = 6;
constexpr int MAX_ROWS = 7;

Result<EscapeMap> ParseForScreen(const std::string& text) {
    Result<EscapeMap> map = EscapeMap::Parse(text);
    // The result is tested before its size is read, so a parse error passes through unchanged. A
    // board of 6 by 7 still fits; a seventh column is refused.
    if (map && (map->width > MAX_COLUMNS || map->height > MAX_ROWS))
        return Fail("the board does not fit the screen");
    return map;
}

} // namespace

void EscapeManager::Init() {
    LoadSound();
    LoadLevelData();
}

void EscapeManager::Dispose() {
    EscapeModel::inst().Clear();
}

void EscapeManager::LoadSound() {
    // A clip already in the model is kept, so it is not loaded again.
    if (!EscapeModel::inst().moveEnd)
        EscapeModel::inst().moveEnd = AssetManager::Load<AudioClip>("Sound/Escape/move_end");
}

void EscapeManager::LoadLevelData() {
    if (const auto map = LoadSelectedStage<EscapeMap>(&ParseForScreen))
        OnLevelLoaded(*map);
}

void EscapeManager::OnLevelLoaded(const EscapeMap& map) {
    // The model is filled before the window that shows it opens.
    EscapeModel::inst().InitEscapeData(map, GameSltInfo::level(), GameSltInfo::num);
    PlayWindow::Enter(WindowId::ESCAPE);
}

} // namespace mirvel::escape
