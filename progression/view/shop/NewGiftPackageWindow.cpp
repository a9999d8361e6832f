/*
 * Refreshes the gift's remaining time on a one-second timer and reports the opening, the purchase
 * click and the closing to analytics. ChangedTimeDown draws the time and, once the offer has
 * expired, also marks it as already shown; expiry alone does not close the window.
 */
#include "progression/view/shop/NewGiftPackageWindow.h"

#include "UI/Common/NewGiftPackageFrame.h"
#include "framework/time/TimeManager.h"
#include "platform/analytics/GameAnalytics.h"
#include "progression/model/store/IAPCenter.h"
#include "progression/model/store/NewGiftPackageTimeDownTool.h"

namespace mirvel {
namespace {

using UI::Common::UINewGiftPackageFrame;

constexpr float TICK_SECONDS = 1;

} // namespace

void NewGiftPackageWindow::OnInit() {
    WindowExtend::OnInit();
    TimeManager::Add(TICK_SECONDS, {this, &NewGiftPackageWindow::ChangedTimeDown}, true);
    content<UINewGiftPackageFrame>()->btnBuy->onClick.Add({this, &NewGiftPackageWindow::OnBuyClick});
    // Fills the text at once instead of leaving it to the first tick.
    ChangedTimeDown();
    GameAnalytics::inst().CollectUIEvent("newgift_auto");
}

void NewGiftPackageWindow::ChangedTimeDown() {
    // Read once, so that the text and the stored state agree within a tick.
    const bool expired = NewGiftPackageTimeDownTool::hasExp();
    content<UINewGiftPackageFrame>()->timeDown->SetText(expired ? "0:0:0" : NewGiftPackageTimeDownTool::TimeLeftText());
    if (expired)
        NewGiftPackageTimeDownTool::SetShowState(NewGiftWinShowState::ALREADYSHOW);
}

void NewGiftPackageWindow::OnBuyClick() {
    // The window closes below without looking at the purchase's outcome.
    IAPCenter::inst().DoIapPurchase(IAPProduceId::GOLD_GIFT_660);
    GameAnalytics::inst().CollectUIEvent("newgift_buy");
    Close();
}

void NewGiftPackageWindow::OnCloseBtnClick() {
    GameAnalytics::inst().CollectUIEvent("newgift_close");
    Close();
}

} // namespace mirvel
