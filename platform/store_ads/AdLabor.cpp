/*
 * Turns requests for ads into signals, with the scene name passed on unchecked, and hands video
 * availability to videoStateListener.
 */
#include "platform/store_ads/AdLabor.h"

#include "framework/config/DiffConfig.h"

namespace mirvel {

void AdLabor::ShowInterAd(std::string_view sceneName, bool insertBreakUI) {
    onInterAd.Emit(sceneName, insertBreakUI);
}

void AdLabor::ShowResetInsert() {
    if (DiffConfig::showResetInsert())
        ShowInterAd(AdSceneName::SCN_INSERT_SETTLE, false);
}

void AdLabor::ShowVideoAd(std::string_view sceneName, const Callback<void(bool)>& calleeVideoClose) {
    // The callback travels by reference, so a listener that answers later must keep its own copy.
    onVideoAd.Emit(sceneName, calleeVideoClose);
}

void AdLabor::GameStartCheck(GameName) {}

void AdLabor::OnAppStartCheck() {}

void AdLabor::OnVideoStateChange(bool avaiable) {
    videoStateListener(avaiable);
}

} // namespace mirvel
