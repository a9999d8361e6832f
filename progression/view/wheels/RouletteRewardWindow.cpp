/*
 * Shows one slot's reward and settles it in one of three ways. The close button pays the plain
 * count, a video watched to the end pays the ad count, and a completed purchase only closes.
 * Paying must come before CloseHandle, because RewardHandle decides whether the wheel behind stays
 * open.
 */
#include "progression/view/wheels/RouletteRewardWindow.h"

#include "UI/Lobby/RouletteRewardFrame.h"
#include "progression/model/DailyDataModel.h"
#include "progression/model/roulette/RouletteModel.h"
#include "progression/model/store/IAPCenter.h"
#include "progression/view/wheels/WheelPrize.h"

namespace mirvel {

using enum RouletteRewardType;

RouletteRewardWindow::RouletteRewardWindow(int slot) : _slot(slot), _reward(RouletteDefine::REWARD_LIST.at(slot)) {
    modal = true;
}

void RouletteRewardWindow::OnInit() {
    WindowExtend::OnInit();
    auto* frame = content<UI::Lobby::UIRouletteRewardFrame>();
    frame->ctrlRewardType->SetSelectedIndex(_slot);
    // The two images appear just for the purchase slot, and only while ads have not been removed
    // yet.
    const bool removesAds = _reward.rewardType == BUY_GOODS && !IAPCenter::inst().isNoAd();
    frame->imgRemoveAd1->SetVisible(removesAds);
    frame->imgRemoveAd2->SetVisible(removesAds);
    frame->btnReward->onClick.Add({this, &RouletteRewardWindow::OnRewardClick});
    Message::AddListener(MsgType::PROCESS_PURCHASE, {this, &RouletteRewardWindow::OnProcessPurchase});
}

// When the plain hint count already equals or exceeds the ad count, say 1 and 1, a video would add
// nothing, so the click takes the plain prize.
void RouletteRewardWindow::OnRewardClick() {
    if (_reward.rewardType == BUY_GOODS)
        IAPCenter::inst().DoIapPurchase(IAPProduceId::GOLD_360);
    else if (_reward.rewardType == USE_TIP && _reward.rewardCount >= _reward.adRewardCount)
        OnCloseBtnClick();
}

void RouletteRewardWindow::OnCloseBtnClick() {
    RewardHandle(false);
    CloseHandle();
}

// A video that was cut short leaves the window open with nothing paid, so the plain prize can
// still be taken.
void RouletteRewardWindow::OnVideoClose(bool reward) {
    if (!reward)
        return;
    RewardHandle(true);
    CloseHandle();
}

// The cast throws unless the message carries a std::string. Other products leave the window open,
// and nothing is granted here.
void RouletteRewardWindow::OnProcessPurchase(const Payload& productId) {
    if (std::any_cast<const std::string&>(productId) == IAPProduceId::GOLD_360)
        CloseHandle();
}

void RouletteRewardWindow::RewardHandle(bool isAdReward) {
    RouletteModel& roulette = RouletteModel::inst();
    DailyDataModel& daily = DailyDataModel::inst();
    // Read before the prize is given, so that the branches below judge by the count as it stood
    // before this payment.
    const int freeCoinPrizes = daily.rouletteCoinNotWatchAd();
    GiveWheelPrize(_reward.rewardType, isAdReward ? _reward.adRewardCount : _reward.rewardCount);
    if (!isAdReward) {
        ++roulette.notWatchAdCount;
        // Coins taken without a video move the day's count on, for example from 1 to 2, and
        // ChooseSlot compares that count with its limit.
        if (_reward.rewardType == ADD_COIN)
            daily.SetRouletteCoinNotWatchAd(freeCoinPrizes + 1);
    } else if (_reward.rewardType == ADD_COIN) {
        // RouletteWindow clears this flag when it opens. While it is still clear, a video for
        // coins earns another spin.
        _earnsBonusSpin = !roulette.rewardedRouletteCount();
    } else if (_reward.rewardType == USE_TIP &&
               freeCoinPrizes >= RouletteDefine::ROULETTE_COIN_NOT_WATCH_AD_MAX_COUNT) {
        // A hint taken by video once the limit is reached starts the count again, so that
        // ChooseSlot goes back to drawing.
        daily.SetRouletteCoinNotWatchAd(0);
    }
}

void RouletteRewardWindow::CloseHandle() {
    Close();
    if (!_earnsBonusSpin)
        WindowManager::Close(WindowId::ROULETTE);
}

} // namespace mirvel
