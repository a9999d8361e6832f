#pragma once

#include "framework/windows/WindowManager.h"
#include "platform/analytics/CoinReasons.h"

namespace mirvel {

// Pays coins through the reward dialog. A reward that is still showing is paid out first: a second dialog
// would be refused and its coins lost.
inline void OfferReward(int coins, ObtainType type) {
    WindowManager::Close(WindowId::COIN_ACHIEVE);
    WindowManager::Open(WindowId::COIN_ACHIEVE, coins, type);
}

} // namespace mirvel
