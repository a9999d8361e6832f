/*
 * Runs one wheel spin with no button. Opening the window notifies the controller, the model's
 * reward update starts the wheel, and the wheel's callback pays and closes.
 */
#include "progression/view/wheels/Roulette3Window.h"

#include "UI/Lobby/Roulette3Frame.h"
#include "progression/view/wheels/WheelPrize.h"

namespace mirvel {

using UI::Lobby::UIRoulette3Frame;

Roulette3Window::Roulette3Window() {
    modal = true;
    fitType = FitScreen::FullScreen;
}

void Roulette3Window::OnInit() {
    WindowExtend::OnInit();
    _modelRoulette.AddListener(RouletteEvent::REWARD_UPDATE, {this, &Roulette3Window::OnRewardUpdate});
    // Comes after the subscription, so that an update raised during this call already finds its
    // listener.
    _controller.Roulette3WindowOpenedHandle();
}

void Roulette3Window::OnRewardUpdate() {
    content<UIRoulette3Frame>()->Spin(_modelRoulette.rewardIndex(), UIRoulette3Frame::VIDEO_SPIN_DELAY_SECONDS,
                                      {this, &Roulette3Window::ShowResult});
}

void Roulette3Window::ShowResult() {
    // The index is read again here, so it must stay unchanged while the wheel turns, or the prize
    // would differ from the slot shown.
    const RouletteRewardStruct& reward = RouletteDefine::REWARD_LIST3[_modelRoulette.rewardIndex()];
    GiveWheelPrize(reward.rewardType, reward.rewardCount);
    Close();
}

} // namespace mirvel
