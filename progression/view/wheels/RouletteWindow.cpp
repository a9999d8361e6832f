/*
 * Offers a spin whose slot is settled before the wheel moves. The start button picks the slot, the
 * wheel turns to it, and the reward window then opens with the same number. The button stays
 * disabled after a spin until a REWARD_ROULETTE_COUNT message allows another. The choice depends
 * on a saved preference and on the day's count, which RouletteRewardWindow updates.
 */
#include "progression/view/wheels/RouletteWindow.h"

#include "UI/Lobby/RouletteFrame.h"
#include "engine/system/Prefs.h"
#include "framework/config/PrefsDef.h"
#include "framework/messaging/Message.h"
#include "progression/model/DailyDataModel.h"
#include "progression/model/roulette/RouletteModel.h"
#include "progression/model/store/IAPCenter.h"

namespace mirvel {
namespace {

// The very first spin is fixed, and so is every spin after the day's share of coins without a video.
int ChooseSlot() {
    // The presence of the key marks the first spin as used, so its value of 0 does not matter. It
    // is written before the wheel turns, so leaving early does not bring the fixed reward back.
    if (!Prefs::HasKey(PrefsDef::IS_FIRST_ROULETTE_REWARD)) {
        Prefs::SetInt(PrefsDef::IS_FIRST_ROULETTE_REWARD, 0);
        return RouletteDefine::FIRST_REWARD;
    }
    // With a limit of 3, for example, counts 0 to 2 would still draw, and 3 or more would give the
    // fixed slot.
    if (DailyDataModel::inst().rouletteCoinNotWatchAd() >= RouletteDefine::ROULETTE_COIN_NOT_WATCH_AD_MAX_COUNT)
        return RouletteDefine::ROULETTE_COIN_NOT_WATCH_AD_REWARD;
    return RouletteDefine::DrawSlot(RouletteDefine::REWARD_LIST);
}

} // namespace

RouletteWindow::RouletteWindow() {
    modal = true;
    fitType = FitScreen::FullScreen;
}

void RouletteWindow::OnInit() {
    WindowExtend::OnInit();
    // RouletteRewardWindow reads this flag to decide on a bonus spin, so each opening has to start
    // with it cleared.
    RouletteModel::inst().SetRewardedRouletteCount(false);
    _frmRoulette = content<UI::Lobby::UIRouletteFrame>();
    // The bool serves as the page index: 1 while ads are still shown, 0 once they are removed.
    _frmRoulette->frmItems->ctrlShowRemoveAd->SetSelectedIndex(!IAPCenter::inst().isNoAd());
    _frmRoulette->btnBack->onClick.Add({this, &RouletteWindow::OnCloseBtnClick});
    _frmRoulette->btnStartRoulette->onClick.Add({this, &RouletteWindow::OnStartClick});
    Message::AddListener(MsgType::REWARD_ROULETTE_COUNT, {this, &RouletteWindow::OnBonusSpin});
}

void RouletteWindow::OnStartClick() {
    // A second press during the turn would choose another slot and start another spin.
    _frmRoulette->btnStartRoulette->SetEnabled(false);
    const int slot = ChooseSlot();
    // The slot is captured by value, so the wheel and the reward window agree even though the
    // window opens later.
    _frmRoulette->Spin(slot, 0, {this, [slot] { WindowManager::Open(WindowId::ROULETTE_REWARD, slot); }});
}

void RouletteWindow::OnBonusSpin() {
    _frmRoulette->ctrlRewardRouletteCount->SetSelectedIndex(1);
    _frmRoulette->btnStartRoulette->SetEnabled(true);
}

} // namespace mirvel
