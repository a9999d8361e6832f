/*
 * Runs the lobby's content: it picks the page of the state controller, starts the ads and handles
 * the back key. Ads start during construction if the remote configuration is ready, and again on
 * the message that the dependencies are done. State changes arrive as messages whose payload must
 * be a LobbyState.
 */
#include "lobby/home/UIGameLobbyFrame.h"

#include "engine/core/Format.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/system/Prefs.h"
#include "framework/config/DiffConfig.h"
#include "framework/config/PrefsDef.h"
#include "framework/config/RmtCfg.h"
#include "framework/messaging/Message.h"
#include "framework/time/TimeTool.h"
#include "framework/windows/WindowManager.h"
#include "lobby/flow/LobbyTypeManager.h"
#include "platform/store_ads/AdAgent.h"

namespace mirvel::UI::Lobby {
namespace {

constexpr double CLOSE_IVT = 0.3; // Seconds within which a second back key quits.

bool IsFirstDay() {
    // A missing or unreadable time counts as 0, which is a day in 1970, so the answer is then
    // false.
    const auto firstAwake = ParseInt64(Prefs::GetString(PrefsDef::FIRST_AWAKE_TIME)).value_or(0);
    return TimeTool::IsSameDay(Clock::Now(), TimeTool::GetDatetimeFromUtcsecond(static_cast<uint32_t>(firstAwake)));
}

} // namespace

void UIGameLobbyFrame::ConstructFromResource() {
    UIGameLobbyFrameFields::ConstructFromResource();
    SetLobbyTypeState();
    InitAdBroker(true);
    btnEnterGame->onClick.Add({this, &UIGameLobbyFrame::OnClickEnterGame});
    Message::AddListener(MsgType::LB_CHANGE_STATE, {this, &UIGameLobbyFrame::OnStageChange});
    Message::AddListener(MsgType::BACK_MENU_CLICK, {this, &UIGameLobbyFrame::OnBackMenuClick});
    Message::AddListener(MsgType::THIRD_DEPENDENCES_OVER, {this, &UIGameLobbyFrame::OnDependencesOver});
}

void UIGameLobbyFrame::SetLobbyTypeState() {
    ctrlState->SetSelectedIndex(LobbyTypeManager::GetLobbyFrameStateIndex());
}

void UIGameLobbyFrame::InitAdBroker(bool checkRmt) {
    if (checkRmt && !RmtCfg::inst().hasInit())
        return;
    AdAgent::InitAd();
    AdAgent::AppStart();
    // The order of the tests matters: with the setting on, the static flag is used up at the first
    // attempt, even if the first-day test then prevents the clearing.
    if (DiffConfig::loginClearAdCd() && !std::exchange(clearedAdCd, true) && !IsFirstDay())
        AdAgent::ClearGroupsCD();
    Message::Send(MsgType::THIRD_INITILIZED);
}

void UIGameLobbyFrame::OnStageChange(const Payload& state) {
    ctrlState->SetSelectedIndex(ToInt(std::any_cast<LobbyState>(state)));
}

void UIGameLobbyFrame::OnBackMenuClick() {
    // With the stage window open the key is ignored here and its time is not kept.
    if (WindowManager::IsOpened(WindowId::LB_GAME_STAGE))
        return;
    // Presses at 10.0 and 10.2 seconds quit; at 10.0 and 10.5 the second only becomes the new
    // starting time.
    if (_backIvt && Time::realtime() - *_backIvt < CLOSE_IVT)
        Engine::Quit();
    _backIvt = Time::realtime();
}

void UIGameLobbyFrame::OnClickEnterGame() {
    LobbyTypeManager::EnterGameByLobbyType();
}

} // namespace mirvel::UI::Lobby
