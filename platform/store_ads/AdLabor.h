#pragma once

#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Signal.h"
#include "framework/game/GameName.h"
#include "platform/store_ads/AdSceneName.h"

namespace mirvel {

// The points at which a store build with its own ad networks would show an interstitial or a video.
// No network is present: requests show nothing and are never answered.
class AdLabor {
public:
    static void ShowInterAd(std::string_view sceneName, bool insertBreakUI = false);
    // The point of every reset button, in the countries that have one.
    static void ShowResetInsert();
    // A network would call back exactly once, with true when the reward is earned.
    static void ShowVideoAd(std::string_view sceneName, const Callback<void(bool)>& calleeVideoClose);
    static void GameStartCheck(GameName name);
    static void OnAppStartCheck();

    // Passes a network's news on to videoStateListener.
    static void OnVideoStateChange(bool avaiable);
    // Where an ad network would listen.
    static inline Signal<std::string_view, bool> onInterAd;
    static inline Signal<std::string_view, const Callback<void(bool)>&> onVideoAd;

    // Filled at start-up with GameManager::OnVideoStateChange.
    static inline Callback<void(bool)> videoStateListener;
};

} // namespace mirvel
