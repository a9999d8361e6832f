/*
 * Draws the prize slots of the second and third wheels into the shared RouletteModel, where both
 * use the same reward index, so a new draw on either replaces the last.
 */
#include "progression/model/roulette/RouletteControllers.h"

#include "platform/ads/ADManager.h"
#include "platform/analytics/GameAnalytics.h"

namespace mirvel {

Roulette2ModelProxy& Roulette2ModelProxy::inst() {
    static Roulette2ModelProxy proxy;
    return proxy;
}

void Roulette2ModelProxy::GenerateReward() {
    modelRoulette.SetRewardIndex(RouletteDefine::DrawSlot(RouletteDefine::REWARD_LIST2));
}

Roulette3ModelProxy& Roulette3ModelProxy::inst() {
    static Roulette3ModelProxy proxy;
    return proxy;
}

void Roulette3ModelProxy::GenerateReward() {
    modelRoulette.SetRewardIndex(RouletteDefine::DrawSlot(RouletteDefine::REWARD_LIST3));
}

void Roulette2Controller::Roulette2WindowOpenedHandle() {
    // The flag outlives the window, so it is cleared on opening to drop a bonus from an earlier
    // visit.
    _proxy.modelRoulette.SetRewardedRouletteCount(false);
    GameAnalytics::inst().CollectUIEvent("open_roulette2");
}

void Roulette2Controller::StartRoulette() {
    // The slot is drawn in the callback, not when the video is requested.
    ADManager::ShowVideo({this, [this] { _proxy.GenerateReward(); }}, ADTag::Roulette_Fenu);
}

} // namespace mirvel
