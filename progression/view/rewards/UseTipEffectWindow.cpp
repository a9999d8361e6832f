/*
 * Plays one transition across the full screen over an invisible modal layer. The window closes
 * before the callback runs, so whatever the callback opens does not find it still showing.
 */
#include "progression/view/rewards/UseTipEffectWindow.h"

#include "UI/Common/UseTipEffectFrame.h"

namespace mirvel {

UseTipEffectWindow::UseTipEffectWindow(Action completeCallback) : _completeCallback(std::move(completeCallback)) {
    modal = true;
    modalAlpha = 0;
    fitType = FitScreen::FullScreen;
}

void UseTipEffectWindow::OnInit() {
    WindowExtend::OnInit();
    content<UI::Common::UIUseTipEffectFrame>()->tUseTip->Play(Action{this, &UseTipEffectWindow::OnEffectComplete});
}

void UseTipEffectWindow::OnEffectComplete() {
    Close();
    _completeCallback();
}

} // namespace mirvel
