/*
 * Sets up a modal full-screen window that stops taking touches when a game fade-out begins and
 * announces itself whenever it is shown.
 */
#include "lobby/home/LobbyWindow.h"

#include "framework/messaging/Message.h"

namespace mirvel {

LobbyWindow::LobbyWindow() {
    modal = true;
    fitType = FitScreen::FullScreen;
}

void LobbyWindow::OnInit() {
    WindowExtend::OnInit();
    Message::AddListener(MsgType::LB_PLAY_GAME_FADE_OUT, {this, [this] { contentPane()->SetTouchable(false); }});
}

void LobbyWindow::OnShown() {
    WindowExtend::OnShown();
    Message::Send(MsgType::LOBBY_SHOW);
}

} // namespace mirvel
