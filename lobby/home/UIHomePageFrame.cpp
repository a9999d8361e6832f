/*
 * Builds the scrolling list of game tiles and runs their staggered animations. Setup waits until
 * the frame is first added to the stage, then connects the messages and fills the list in the
 * model's show order. Fades are started by messages or by the delayed entrance, and both go
 * through one helper that spaces the tiles in time. A pause of the application stops them.
 */
#include "lobby/home/UIHomePageFrame.h"

#include "engine/core/Log.h"
#include "framework/messaging/Message.h"
#include "framework/screen/PlatformTool.h"
#include "framework/windows/WindowManager.h"
#include "lobby/home/LobbyAniDef.h"
#include "lobby/home/UIGameRender.h"
#include "lobby/model/LobbyModel.h"

namespace mirvel::UI::Lobby {
namespace {

constexpr int TILES_PER_HAT = 3;
constexpr float ENTRANCE_DELAY_SECONDS = 0.3f;

} // namespace

Routine UIHomePageFrame::DelayInitFadeIn() {
    co_await Seconds(ENTRANCE_DELAY_SECONDS);
    // The list is made visible just before the slide begins, after the 0.3 second wait.
    lstGames->SetVisible(true);
    FadeIn();
}

void UIHomePageFrame::ConstructFromResource() {
    UIHomePageFrameFields::ConstructFromResource();
    onAddedToStage.Add({this, &UIHomePageFrame::OnFirstShown});
}

void UIHomePageFrame::OnFirstShown() {
    // The listener removes itself, so returning to the stage does not register the handlers or
    // fill the list a second time.
    onAddedToStage.Remove({this, &UIHomePageFrame::OnFirstShown});
    imgBangs->SetHeight(PlatformTool::NotchHeight());
    InitControl();
    InitGameList();
}

void UIHomePageFrame::InitControl() {
    btnSetting->onClick.Add({this, &UIHomePageFrame::OnSettingClick});
    Message::AddListener(MsgType::LB_PLAY_GAME_FADE_OUT, {this, &UIHomePageFrame::FadeOut});
    Message::AddListener(MsgType::LB_PLAY_GAME_FADE_IN, {this, &UIHomePageFrame::FadeIn});
    Message::AddListener(MsgType::BACK_HOME_PAGE, {this, &UIHomePageFrame::FadeIn});
    Message::AddListener(MsgType::LB_STOP_GAME_FADE, {this, &UIHomePageFrame::StopFade});
    Message::AddListener(MsgType::APPLICATION_PAUSE, {this, &UIHomePageFrame::OnGamePause});
}

void UIHomePageFrame::InitGameList() {
    const LobbyModel& lobby = LobbyModel::inst();
    const std::vector<GameName>& order = lobby.arrGameShowOrder();
    lstGames->itemRenderer = {this, &UIHomePageFrame::RenderGameItem};
    // The extra item is the closing tile; RenderGameItem recognises it by an index equal to the
    // number of games.
    lstGames->SetNumItems(static_cast<int>(order.size()) + 1);

    // Finds the tile that stands for the last game played. If there is none, the list is not
    // scrolled.
    const auto lastTile = std::ranges::find_if(
        order, [&](GameName game) { return lobby.GetGameBrief(game).Covers(lobby.GetLastGame()); });
    if (lastTile != order.end())
        lstGames->ScrollToView(static_cast<int>(lastTile - order.begin()));
}

void UIHomePageFrame::RenderGameItem(int index, Element& item) {
    // The cast is to a reference, so an item of another type throws instead of giving null.
    auto& tile = dynamic_cast<UIGameRender&>(item);
    const LobbyModel& lobby = LobbyModel::inst();
    if (index < std::ssize(lobby.arrGameShowOrder()))
        tile.UpdateInfo(lobby.GetGameBrief(lobby.arrGameShowOrder()[index]));
    else
        tile.ComingSoon();
    // Every third tile wears the hat, beginning with the second: indexes 1, 4, 7 and so on.
    tile.imgChristmasHat->SetVisible(index % TILES_PER_HAT == 1);
}

void UIHomePageFrame::FadeTiles(void (UIGameRender::*fade)(float delay)) {
    // The delay grows with the index, so tile 0 starts at once and tile 3 after 0.3 seconds. Each
    // item needs its own child in the list, since both are counted alike.
    for (int index = 0; index < lstGames->numItems(); ++index)
        std::invoke(fade, lstGames->GetChildAt<UIGameRender>(index), index * LobbyAniDef::ROW_STEP_SECONDS);
}

void UIHomePageFrame::FadeIn() {
    FadeTiles(&UIGameRender::PlayFadeIn);
}

void UIHomePageFrame::FadeOut() {
    FadeTiles(&UIGameRender::PlayFadeOut);
}

void UIHomePageFrame::StopFade() {
    for (Element* tile : lstGames->children())
        tile->As<UIGameRender>()->StopFade();
}

void UIHomePageFrame::OnGamePause(const Payload& paused) {
    const bool isPaused = std::any_cast<bool>(paused);
    Log::Info("OnGamePause {}", isPaused);
    // Coming back from a pause is only logged, and stopped fades are not started again here.
    if (isPaused)
        StopFade();
}

void UIHomePageFrame::OnSettingClick() {
    WindowManager::Open(WindowId::SETTING);
}

} // namespace mirvel::UI::Lobby
