/*
 * Runs the wheel from the roulette model's events. The start button goes to the controller,
 * REWARD_UPDATE spins the wheel to the model's reward index, and ShowResult pays once the spin
 * reports its end. A further spin is asked of the controller, and the count update enables the
 * button again.
 */
#include "progression/view/wheels/Roulette2Window.h"

#include "UI/Lobby/Roulette2Frame.h"
#include "progression/view/wheels/WheelPrize.h"

namespace mirvel {

Roulette2Window::Roulette2Window() {
    modal = true;
    fitType = FitScreen::FullScreen;
}

void Roulette2Window::OnInit() {
    WindowExtend::OnInit();
    _frmRoulette = content<UI::Lobby::UIRoulette2Frame>();
    _frmRoulette->btnBack->onClick.Add({this, &Roulette2Window::OnCloseBtnClick});
    _frmRoulette->btnStartRoulette->onClick.Add({&_controller, &Roulette2Controller::StartRoulette});
    _modelRoulette.AddListener(RouletteEvent::REWARD_UPDATE, {this, &Roulette2Window::OnRewardUpdate});
    _modelRoulette.AddListener(RouletteEvent::REWARD_ROULETTE_COUNT_UPDATE,
                               {this, &Roulette2Window::OnRewardRouletteCountUpdate});
    // Called after the listeners are added, so that events it raises reach this window.
    _controller.Roulette2WindowOpenedHandle();
}

void Roulette2Window::OnRewardUpdate() {
    // Stays off until the count update, so no second spin can be started from the button while the
    // wheel turns.
    _frmRoulette->btnStartRoulette->SetEnabled(false);
    _frmRoulette->Spin(_modelRoulette.rewardIndex(), UI::Lobby::UIWheelFrame::VIDEO_SPIN_DELAY_SECONDS,
                       {this, &Roulette2Window::ShowResult});
}

void Roulette2Window::OnRewardRouletteCountUpdate() {
    _frmRoulette->ctrlRewardRouletteCount->SetSelectedIndex(_modelRoulette.rewardedRouletteCount());
    _frmRoulette->btnStartRoulette->SetEnabled(true);
}

void Roulette2Window::ShowResult() {
    const RouletteRewardStruct& reward = RouletteDefine::REWARD_LIST2[_modelRoulette.rewardIndex()];
    GiveWheelPrize(reward.rewardType, reward.rewardCount);
    // Coins at count 0 lead to another spin; coins at count 1, or any other prize, close the
    // window.
    if (reward.rewardType == RouletteRewardType::ADD_COIN && !_modelRoulette.rewardedRouletteCount())
        _controller.RewardRouletteCount();
    else
        Close();
}

} // namespace mirvel
