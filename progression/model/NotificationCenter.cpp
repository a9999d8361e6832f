/*
 * Schedules two local reminders and turns a click on one into a stage to join. Until the lobby has
 * shown once, a click leaves its destination in a flag, and OnLobbyShow acts on it; a later click
 * made in the lobby is followed at once. Prefs hold the switch, the hint count and two UTC times,
 * so the daily limit outlasts a restart. Init has to come first, since it loads that state and
 * registers the listeners.
 */
#include "progression/model/NotificationCenter.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/system/Clock.h"
#include "engine/system/Prefs.h"
#include "framework/config/PrefsDef.h"
#include "framework/messaging/Message.h"
#include "framework/text/GameText.h"
#include "framework/time/TimeTool.h"
#include "framework/windows/WindowManager.h"
#include "lobby/flow/LobbyUtils.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/model/LobbyModel.h"
#include "lobby/model/StageModel.h"
#include "platform/services/ThirdSDK.h"

namespace mirvel {
namespace {

// Five minutes give 300 seconds and 23.5 hours give 84,600; the product is taken as a double, so
// the half hour survives the cast.
constexpr auto FREE_TIPS_DELAY_SECONDS = static_cast<uint32_t>(NotificationCenter::FREE_TIPS_TRIGER_MIN * 60);
constexpr auto NEW_GAME_DELAY_SECONDS = static_cast<uint32_t>(NotificationCenter::NEW_GAME_TRIGER_HOUR * 3600);

uint32_t LoadUtc(std::string_view key, uint32_t fallback) {
    return static_cast<uint32_t>(ParseInt64(Prefs::GetString(key)).value_or(fallback));
}

void Schedule(NotificationId id, uint32_t delaySeconds, const std::string& title, const std::string& text) {
    const DateTime trigger = DateTime::FromSeconds(Clock::Now().ToSeconds() + delaySeconds);
    ThirdSDK::inst().ScheduleNotification(ToInt(id), trigger, title, text, {});
}

// Stages count from 1. The result is empty when every stage of the mode is passed, and also when
// the mode has none.
std::optional<int> FirstStageNotPassed(GameName game, const LevelInfo& mode) {
    for (int stage = 1; stage <= mode.stageNum; ++stage) {
        if (!StageModel::inst().HasPassed(game, mode.mode, stage))
            return stage;
    }
    return std::nullopt;
}

// The map sorts by pass count, so its first group holds the games with the fewest passes, ties
// included: counts of 4, 0 and 0 return both games at 0.
std::vector<GameName> LeastPlayedGames() {
    const LobbyModel& lobby = LobbyModel::inst();
    std::map<int, std::vector<GameName>> gamesByPassCount;
    for (GameName game : lobby.lstGames())
        gamesByPassCount[lobby.FetchPassCount(game)].push_back(game);
    return gamesByPassCount.empty() ? std::vector<GameName>() : gamesByPassCount.begin()->second;
}

} // namespace

NotificationCenter& NotificationCenter::inst() {
    static NotificationCenter center;
    return center;
}

void NotificationCenter::Init() {
    // Comes before the listeners, because it clears _enterNewGame and would wipe a click already
    // noted.
    InitModel();
    ThirdSDK& sdk = ThirdSDK::inst();
    sdk.AddListener(THIRD_EVENT_TYPE::TET_NOTIFICATIONS_CLICK, {this, &NotificationCenter::OnNotificationClick});
    sdk.AddListener(THIRD_EVENT_TYPE::TET_NOTIFICATIONS_MESSAGE, {this, &NotificationCenter::OnNotificationMessage});
    Message::AddListener(MsgType::PRELOAD_FINISH, {this, &NotificationCenter::OnLobbyShow});
}

void NotificationCenter::InitModel() {
    _openLocalNotification = Prefs::GetInt(PrefsDef::OPEN_LOCAL_NOTIFICATION, 1) == 1;
    _notiDailyFreeTipsCnt = Prefs::GetInt(PrefsDef::NOTI_DAILY_FREE_TIPS_CNT);
    _lastGetFreeTipsUtc = LoadUtc(PrefsDef::LAST_GET_FREE_TIPS_UTC, 0);
    // Without a saved time the wait counts from now, so a first start does not look overdue.
    _lastNotiNewGameUtc = LoadUtc(PrefsDef::LAST_NOTI_NEW_GAME_UTC, TimeTool::GetUtcSecond());
    _enterNewGame = false;
}

void NotificationCenter::SwitchNotification() {
    _openLocalNotification = !_openLocalNotification;
    Prefs::SetInt(PrefsDef::OPEN_LOCAL_NOTIFICATION, _openLocalNotification);
    Message::Send(MsgType::NOTIFICATION_SWITCH, _openLocalNotification);
}

void NotificationCenter::CheckNotification() {
    if (!_openLocalNotification)
        return;
    SendFreeTipsNotification();
    SendNewGameNotification();
}

// Reminders give one free hint a day.
void NotificationCenter::SendFreeTipsNotification() {
    // The count belongs to the day of the last reminder click. On another day it restarts in
    // memory alone; the saved number is replaced at the next click.
    if (!TimeTool::IsSameDay(TimeTool::GetDatetimeFromUtcsecond(_lastGetFreeTipsUtc), Clock::Now()))
        _notiDailyFreeTipsCnt = 0;
    if (_notiDailyFreeTipsCnt > 0)
        return;
    Schedule(NotificationId::FreeTips, FREE_TIPS_DELAY_SECONDS, GameText::NOTIFICATION_1(), GameText::NOTIFICATION_2());
}

void NotificationCenter::SendNewGameNotification() {
    StampNewGameReminder();
    Schedule(NotificationId::NewGame, NEW_GAME_DELAY_SECONDS, GameText::NOTIFICATION_3(), GameText::NOTIFICATION_4());
}

void NotificationCenter::StampNewGameReminder() {
    _lastNotiNewGameUtc = TimeTool::GetUtcSecond();
    Prefs::SetString(PrefsDef::LAST_NOTI_NEW_GAME_UTC, std::to_string(_lastNotiNewGameUtc));
}

void NotificationCenter::OnNotificationClick(const Payload& record) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing.
    const auto* data = std::any_cast<UTNotifyData>(&record);
    if (!data)
        return Log::Error("@NotificationCenter->OnNotificationClick the event carries no reminder");
    const auto id = static_cast<NotificationId>(data->Id);
    if (id == NotificationId::FreeTips)
        OnFreeTipsClick();
    else if (id == NotificationId::NewGame)
        OnNewGameClick();
    else
        Log::Warning("@NotificationCenter->OnNotificationClick unhandle notificationId:{}", id);
}

void NotificationCenter::OnFreeTipsClick() {
    showTips = true;
    // Set before the attempt to enter, so that OnLobbyShow still finds it when the click comes
    // before the lobby has first shown.
    _enterLastGame = true;
    _lastGetFreeTipsUtc = TimeTool::GetUtcSecond();
    Prefs::SetInt(PrefsDef::NOTI_DAILY_FREE_TIPS_CNT, ++_notiDailyFreeTipsCnt);
    Prefs::SetString(PrefsDef::LAST_GET_FREE_TIPS_UTC, std::to_string(_lastGetFreeTipsUtc));
    if (CanJoinAtOnce())
        EnterLastPlayGame();
    // The hint button of a stage that has just opened has already delivered the gift.
    if (showTips)
        Message::Send(MsgType::FREE_USE_TIP);
}

void NotificationCenter::OnNewGameClick() {
    _enterNewGame = true;
    if (CanJoinAtOnce())
        EnterNewGame();
}

bool NotificationCenter::CanJoinAtOnce() const {
    return _hasEnterGame && LobbyUtils::IsInLobby();
}

void NotificationCenter::OnLobbyShow() {
    // The old value is returned while the flag is set, so the steps below run for the first
    // PRELOAD_FINISH only.
    if (std::exchange(_hasEnterGame, true))
        return;
    if (_enterLastGame)
        return EnterLastPlayGame();
    if (_enterNewGame)
        return EnterNewGame();
    if (TimeTool::GetUtcSecond() - _lastNotiNewGameUtc > NEW_GAME_DELAY_SECONDS)
        StampNewGameReminder();
    if (!LobbyUtils::CheckShowGameOpen())
        CheckEnterLastPlayGame();
}

void NotificationCenter::EnterLastPlayGame() {
    _enterLastGame = false;
    const LobbyModel& lobby = LobbyModel::inst();
    GameName game = lobby.GetLastPlayGame();
    GameMode mode = lobby.GetLastPlayMode();
    // DEF stands for no last game; the first game in show order is then opened in EASY.
    if (game == GameName::DEF) {
        if (lobby.arrGameShowOrder().empty())
            return;
        game = lobby.arrGameShowOrder().front();
        mode = GameMode::EASY;
    }
    const LevelInfo& info = lobby.GetLevelInfo(mode, game);
    // Joins the first open stage, or the last one when all are passed: 20 of 20 gives 20. The max
    // yields stage 1 for a mode without stages.
    LobbyUtils::JoinGame(FirstStageNotPassed(game, info).value_or(std::max(info.stageNum, 1)), mode, game);
}

void NotificationCenter::EnterNewGame() {
    _enterNewGame = false;
    const std::vector<GameName> candidates = LeastPlayedGames();
    if (candidates.empty())
        return;
    const GameName game = Random::inst().Pick(candidates);
    GameMode mode = GameMode::EASY;
    int stage = 1;
    // Walks the modes in listed order up to the first with an open stage: if the first has 10 of
    // 10 passed and the second lacks stage 4, that stage 4 is joined. With everything passed, the
    // last stage of the last mode remains. A mode without stages ends the walk and keeps the
    // choice made so far.
    for (const LevelInfo& info : LobbyModel::inst().GetGameBrief(game).arrInfos) {
        if (info.stageNum < 1)
            break;
        const auto open = FirstStageNotPassed(game, info);
        mode = info.mode;
        stage = open.value_or(info.stageNum);
        if (open)
            break;
    }
    LobbyUtils::JoinGame(stage, mode, game);
}

void NotificationCenter::CheckEnterLastPlayGame() {
    LobbyModel& lobby = LobbyModel::inst();
    if (lobby.IsLastPlayComplete())
        return;
    if (lobby.GetLastPlayGame() == GameName::DEF)
        return Log::Error("@NotificationCenter->CheckEnterLastPlayGame un save last play game.");
    // Marked before the window opens, so a later check returns early until the mark is cleared.
    lobby.SetLastPlayComplete(true);
    WindowManager::Open(WindowId::LB_CONTINUE_GAME);
}

} // namespace mirvel
