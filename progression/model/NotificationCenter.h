#pragma once

#include <cstdint>

#include "framework/messaging/EventBus.h"

namespace mirvel {

enum class NotificationId { FreeTips, NewGame };

// Schedules the two local reminders when the player leaves, and acts on the one the player comes back through:
// a free hint in the last game, or a stage of a neglected game. On an ordinary start it offers to continue.
class NotificationCenter : public Owner {
public:
    static constexpr double FREE_TIPS_TRIGER_MIN = 5.0;
    static constexpr double NEW_GAME_TRIGER_HOUR = 23.5;
    static constexpr const char* NET_TYPE_FREE_TIPS_ENTER = "free_tips_enter";
    static constexpr const char* NET_TYPE_NEW_GAME_ENTER = "new_game_enter";
    static constexpr const char* NET_TYPE_NEW_GAME_UNHANDLE = "new_game_unhandle";

    static NotificationCenter& inst();

    void Init();
    // Call on pause and on quit.
    void CheckNotification();
    void SwitchNotification();
    bool OpenLocalNotification() const { return _openLocalNotification; }

    bool showTips = false; // A reminder's hint is waiting; the hint button clears it on delivery.

private:
    void InitModel();
    void SendFreeTipsNotification();
    void SendNewGameNotification();
    void StampNewGameReminder();

    void OnNotificationClick(const Payload& record);
    void OnNotificationMessage() {}
    void OnFreeTipsClick();
    void OnNewGameClick();
    void OnLobbyShow();

    bool CanJoinAtOnce() const;
    void EnterLastPlayGame();
    void EnterNewGame();
    void CheckEnterLastPlayGame();

    bool _hasEnterGame = false;
    bool _openLocalNotification = true;
    int _notiDailyFreeTipsCnt = 0;
    uint32_t _lastGetFreeTipsUtc = 0;
    uint32_t _lastNotiNewGameUtc = 0;
    bool _enterLastGame = false;
    bool _enterNewGame = false;
};

} // namespace mirvel
