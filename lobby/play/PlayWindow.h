#pragma once

#include "framework/messaging/Message.h"
#include "framework/windows/WindowExtend.h"

namespace mirvel {

namespace UI::Common {
class UIBottomAreaFrame;
}

// The base of every game's play window: it fills the screen, knows the ways out and books resets and the win.
// A game builds its view in OnInit, hands over its bottom bar and answers the bar's buttons:
//
//   void PlumberWindow::OnInit() {
//       PlayWindow::OnInit();
//       WireBottomBar(*content<UIPlumberWindow>()->bottomAreaFrame);
//       GamePlayMonitor::GameStart();
//   }
//
// Everything bound to the window ends with it, so a play window seldom needs a Dispose of its own.
class PlayWindow : public WindowExtend {
public:
    // An entry object's last step, once the stage is in the model.
    template <class... Values>
    static void Enter(WindowId windowId, Values... values) {
        WindowManager::Open(windowId, std::move(values)...);
        Message::Send(MsgType::ENTER_GAME);
    }

protected:
    PlayWindow();

    void OnInit() override;
    // From the win on, only the home button reaches its handler.
    void WireBottomBar(UI::Common::UIBottomAreaFrame& bar);

    virtual void OnClickReset() = 0;
    virtual void OnClickUndo() {}
    // True when a hint was shown; only then is it charged.
    virtual bool OnClickTip() { return false; }
    // To the lobby.
    virtual void OnClickHome();
    // To the stage list.
    virtual void OnBackMenuClick();

    // The usual booking of a reset: its count, its interstitial and a try for the prize wheel.
    // A game that books differently makes those calls itself.
    void BookReset();
    void AddRouletteTryCount();

    // Books the stage and has the finish window follow. False, booking nothing, when it is already won.
    bool BookWin();
    bool isGameEnd() const { return _isGameEnd; }

private:
    bool _isGameEnd = false;
};

} // namespace mirvel
