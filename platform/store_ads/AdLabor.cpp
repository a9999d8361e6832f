#include "platform/store_ads/AdLabor.h"

#include "framework/config/DiffConfig.h"

namespace mirvel {

void AdLabor::ShowInterAd(std::string_view, bool) {}

void AdLabor::ShowResetInsert() {
    if (DiffConfig::showResetInsert())
        ShowInterAd(AdSceneName::SCN_INSERT_SETTLE, false);
}

void AdLabor::ShowVideoAd(std::string_view, const Callback<void(bool)>&) {}

void AdLabor::GameStartCheck(GameName) {}

void AdLabor::OnAppStartCheck() {}

void AdLabor::OnVideoStateChange(bool avaiable) {
    videoStateListener(avaiable);
}

} // namespace mirvel
