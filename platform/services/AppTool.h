#pragma once

#include "engine/system/Device.h"
#include "platform/analytics/GameAnalytics.h"

namespace mirvel {

struct AppTool {
    // The store page, where the player can rate the game.
    static void OpenScorePage() {
        Device::OpenUrl("market://details?id=com.zorvane.app.mirvel2");
        GameAnalytics::inst().SendScorePageEvent();
    }
};

} // namespace mirvel
