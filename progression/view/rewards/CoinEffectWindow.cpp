/*
 * Plays the coin animation and its sound on opening, and closes the window when the animation
 * ends.
 */
#include "progression/view/rewards/CoinEffectWindow.h"

#include "UI/Common/CoinMoveFrame.h"
#include "framework/sound/GameAssets.h"

namespace mirvel {

void CoinEffectWindow::OnInit() {
    WindowExtend::OnInit();
    content<UI::Common::UICoinMoveFrame>()->coin_anim->Play(Action{this, [this] { Close(); }});
    SoundTool::inst().PlaySound(GameAssets::inst().coinMoveSoundId);
}

} // namespace mirvel
