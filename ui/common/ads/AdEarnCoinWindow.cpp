/*
 * Offers a fixed number of coins for a video. A click on play asks for the video, and its closing
 * comes back to OnVideoClose, which pays if it was rewarded.
 */
#include "ui/common/ads/AdEarnCoinWindow.h"

#include "UI/Common/AdEarnCoinFrame.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "platform/analytics/GameAnalytics.h"
#include "platform/store_ads/AdLabor.h"
#include "progression/model/OfferReward.h"

namespace mirvel {
namespace {

// Both the label and the payment use this, so the offer matches what is paid.
constexpr int REWARD_COINS = 25;

} // namespace

void AdEarnCoinWindow::OnInit() {
    WindowExtend::OnInit();
    auto* frmAchieve = content<UI::Common::UIAdEarnCoinFrame>();
    frmAchieve->txtContent->SetText(fmt::format("+{}", REWARD_COINS));
    frmAchieve->btnPlay->onClick.Add({this, &AdEarnCoinWindow::OnPlayClick});
    GameAnalytics::inst().CollectUIEvent("video_after_shop");
}

void AdEarnCoinWindow::OnPlayClick() {
    AdLabor::ShowVideoAd(AdSceneName::SCN_VIDEO_SHOP_CLOSE, {this, &AdEarnCoinWindow::OnVideoClose});
}

void AdEarnCoinWindow::OnVideoClose(bool rwd) {
    Log::Info("{}", Format("AdEarnCoinWindow.OnVideoClose with param {0}", rwd));
    // The window closes either way, so an unrewarded video ends the offer too.
    if (rwd)
        OfferReward(REWARD_COINS, ObtainType::OT_SHOP_QUIT_VIDEO);
    Close();
}

} // namespace mirvel
