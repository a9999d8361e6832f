/*
 * Launches games and checks that the launch worked. ChangeGame sets a timer and runs the
 * registered entry; the ENTER_GAME message then marks the start as good and brings on the rating
 * prompt, the reward check and the start advertisement. The constructor does the listening, so the
 * instance has to exist before that message is sent.
 */
#include "lobby/flow/GameManager.h"

#include "engine/core/Log.h"
#include "engine/system/Prefs.h"
#include "framework/config/DiffConfig.h"
#include "framework/config/PrefsDef.h"
#include "framework/messaging/Message.h"
#include "framework/text/GameText.h"
#include "framework/time/TimeManager.h"
#include "framework/windows/WindowManager.h"
#include "lobby/flow/GamePlayMonitor.h"
#include "lobby/flow/GotoManager.h"
#include "lobby/flow/LobbyUtils.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/model/LobbyModel.h"
#include "platform/ads/ADManager.h"
#include "platform/store_ads/AdLabor.h"
#include "platform/store_ads/AdSceneName.h"
#include "progression/model/store/IAPCenter.h"
#include "progression/model/store/NewGiftPackageTimeDownTool.h"
#include "ui/common/Game.h"

namespace mirvel {
namespace {

// Some games load their assets over a few frames before they open.
constexpr float ENTRY_TIMEOUT_SECONDS = 0.5f;
constexpr int PASSES_BEFORE_RATING = 9;

} // namespace

GameManager& GameManager::inst() {
    static GameManager manager;
    return manager;
}

GameManager::GameManager() {
    Message::AddListener(MsgType::ENTER_GAME, {this, &GameManager::OnEnterGame});
}

void GameManager::ChangeGame(GameName gameName, bool fromVideoClose) {
    _fromVideoClose = fromVideoClose;
    // Both flags are set before the entry runs, because it may send ENTER_GAME before it returns;
    // clearing the flag later would wipe out that answer and send the player home.
    _entered = false;
    // The check is scheduled before the lookup, so a game without an entry also ends in the lobby.
    // It belongs to the current play and lapses when the player leaves.
    TimeManager::Add(ENTRY_TIMEOUT_SECONDS, {GamePlayMonitor::play(), [this] { CheckEntered(); }});
    const auto entry = _entries.find(gameName);
    if (entry == _entries.end())
        return Log::Error("@GameManager no entry object for {}", gameName);
    entry->second();
}

void GameManager::OnVideoStateChange(bool isAvaiable) {
    Message::Send(MsgType::AD_VIDEO_STATE_CHANGE, isAvaiable);
}

void GameManager::OnEnterGame() {
    _entered = true;
    // The very first stage, number 1 of the easy mode, starts without a rating prompt or reward
    // window.
    if (GameSltInfo::num != 1 || GameSltInfo::mode != GameMode::EASY) {
        if (!IAPCenter::inst().isScored && LobbyModel::inst().FetchPassCount() >= PASSES_BEFORE_RATING)
            Game::ShowScoreWindow(true);
        LobbyUtils::CheckShowSevenReward();
    }
    RequestStartInterstitial();
    NewGiftPackageTimeDownTool::CheckAutoOpen();
}

void GameManager::RequestStartInterstitial() const {
    // With this setting on, the first start only stores the flag and returns; from the second
    // start on the flag is 1 and the advertisement code runs.
    if (DiffConfig::IgnoreInsetAdFirstEnter() && Prefs::GetInt(PrefsDef::IGNORE_INSET_AD_FIRST_ENTER) == 0)
        return Prefs::SetInt(PrefsDef::IGNORE_INSET_AD_FIRST_ENTER, 1);
    AdLabor::GameStartCheck(GameSltInfo::name);
    if (!_fromVideoClose)
        AdLabor::ShowInterAd(AdSceneName::SCN_INSERT_GAME_START, true);
}

// The lobby windows are gone by now, so a game that could not start would leave the screen empty.
void GameManager::CheckEntered() const {
    // An entry also reports in when its window turns out not to exist.
    if (_entered && WindowManager::HasWindowInStage())
        return;
    // Joining a stage marked the last play as incomplete; this takes the mark back for a stage
    // that never opened.
    LobbyModel::inst().SetLastPlayComplete(true);
    GotoManager::GotoLobby();
    ADManager::ShowToast(GameText::STAGE_LOAD_FAILED());
}

} // namespace mirvel
