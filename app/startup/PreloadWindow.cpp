/*
 * Leads from the start picture to the lobby. Two package loads are counted, and the second sends
 * for the lobby; afterwards either the services' ready message or a time-out closes the window and
 * announces PRELOAD_FINISH.
 */
#include "app/startup/PreloadWindow.h"

#include "framework/loading/UIPackageName.h"
#include "framework/loading/UITool.h"
#include "framework/messaging/Message.h"
#include "lobby/flow/LobbyUtils.h"
#include "ui/toolkit/motion/UITimers.h"

namespace mirvel {

namespace {

constexpr float TIME_OUT_SECONDS = 10;
constexpr float READY_PAUSE_SECONDS = 1;

} // namespace

void PreloadWindow::OnInit() {
    WindowExtend::OnInit();
    InitControl();
    LoadUiRes();
}

void PreloadWindow::InitControl() {
    // Listening starts before the loads do, so even a load that completed at once could not outrun
    // it.
    Message::AddListener(MsgType::LOBBY_SHOW, {this, &PreloadWindow::OnLobbyShow});
    Message::AddListener(MsgType::THIRD_INITILIZED, {this, &PreloadWindow::OnThirdInitialized});
}

void PreloadWindow::LoadUiRes() {
    UITool::LoadUIPackage(UIPackageName::COMMON, {this, &PreloadWindow::OnLoadUiResComplete});
    UITool::LoadUIPackage(UIPackageName::LOBBY, {this, &PreloadWindow::OnLoadUiResComplete});
}

void PreloadWindow::OnLoadUiResComplete() {
    // Each package reports here on completion, so the lobby is requested once, when the count
    // reaches 2.
    if (++_loadCount == PRELOAD_COUNT)
        LobbyUtils::GoToLobby();
}

void PreloadWindow::OnLobbyShow() {
    // The lobby has just appeared, so the picture is raised to keep it covered.
    BringToFront();
    UITimers::inst().Add(TIME_OUT_SECONDS, 1, {this, &PreloadWindow::PreloadFinish});
}

void PreloadWindow::OnThirdInitialized() {
    StartRoutine(this, FinishAfterPause());
}

Routine PreloadWindow::FinishAfterPause() {
    co_await Seconds(READY_PAUSE_SECONDS);
    PreloadFinish();
}

// Closing disposes the window, which ends whichever of the two waits is still running.
void PreloadWindow::PreloadFinish() {
    Close();
    Message::Send(MsgType::PRELOAD_FINISH);
}

} // namespace mirvel
