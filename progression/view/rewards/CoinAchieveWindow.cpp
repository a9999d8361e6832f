/*
 * Shows a coin reward and adds it to the player's gold as the window goes away. Dispose and the
 * engine's quit event both lead to Pay, and _paid lets only the first of them count.
 */
#include "progression/view/rewards/CoinAchieveWindow.h"

#include "engine/loop/Engine.h"
#include "platform/analytics/GameAnalytics.h"
#include "progression/model/CharModel.h"
#include "progression/view/rewards/UICoinAchieveFrame.h"

namespace mirvel {

CoinAchieveWindow::CoinAchieveWindow(int count, ObtainType type, Action closeCallback)
    : _cntAchieve(count), _type(type), _closeCallback(std::move(closeCallback)) {
    modal = true;
}

void CoinAchieveWindow::OnInit() {
    WindowExtend::OnInit();
    auto* frmAchieve = content<UI::Common::UICoinAchieveFrame>();
    frmAchieve->txtContent->SetText(fmt::format("+{}", _cntAchieve));
    frmAchieve->btnReceive->onClick.Add({this, &CoinAchieveWindow::OnCloseBtnClick});
    Engine::onQuit().Add({this, &CoinAchieveWindow::Pay});
}

// Closing disposes the window, and so pays, at once. The callback therefore waits just before that.
void CoinAchieveWindow::OnCloseBtnClick() {
    onClosed.Add(_closeCallback);
    Close();
}

void CoinAchieveWindow::Dispose() {
    WindowExtend::Dispose();
    // Already paid through the quit event, so no coin animation is started.
    if (_paid)
        return;
    Pay();
    // Closed first so that the animation starts anew if an earlier one is still open.
    WindowManager::Close(WindowId::COIN_MOVE);
    WindowManager::Open(WindowId::COIN_MOVE);
}

void CoinAchieveWindow::Pay() {
    if (std::exchange(_paid, true))
        return;
    CharModel::inst().AddGold(_cntAchieve);
    // A reward of type NONE is paid in full but not reported.
    if (_type != ObtainType::NONE)
        GameAnalytics::inst().SendObtainGoldEvent(_type, _cntAchieve, 1);
}

} // namespace mirvel
