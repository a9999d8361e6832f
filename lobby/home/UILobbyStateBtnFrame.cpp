/*
 * Turns clicks on the lobby tabs into window changes: the four page windows are closed, then the
 * chosen one is opened, or none for the home page. Two marks sit on the tabs, a reward mark that
 * follows mission messages and a brain tip that depends on a saved key. The tip is refreshed
 * through a signal shared by the bars, so a visit made from one of them reaches the others.
 */
#include "lobby/home/UILobbyStateBtnFrame.h"

#include "UI/Lobby/BtnBrain.h"
#include "UI/Lobby/BtnMain.h"
#include "UI/Lobby/BtnPurchase.h"
#include "UI/Lobby/BtnSetting.h"
#include "UI/Lobby/MissionBtn.h"
#include "engine/system/Prefs.h"
#include "framework/config/PrefsDef.h"
#include "framework/messaging/Message.h"
#include "framework/windows/WindowManager.h"
#include "progression/model/brain/BrainModel.h"
#include "progression/model/mission/MissionManager.h"
#include "ui/common/Game.h"

namespace mirvel::UI::Lobby {
namespace {

// Several bars exist at once, and all of them drop their red dot.
Signal<> brainPageVisited;

} // namespace

void UILobbyStateBtnFrame::ConstructFromResource() {
    UILobbyStateBtnFrameFields::ConstructFromResource();
    btnMission->SetVisible(false);
    btnSetting->SetVisible(false);
    UpdateMissionMark();
    UpdateBrainTip();

    const auto wire = [this](UIPageBtn* button, std::optional<WindowId> page) {
        button->onClick.Add({this, [this, button, page] { OnLobbyStateBtnClick(*button, page); }});
    };
    wire(btnMain, std::nullopt);
    wire(btnBrain, WindowId::BRAIN);
    wire(btnMission, WindowId::MISSION);
    wire(btnPurchase, WindowId::PURCHASE);
    wire(btnSetting, WindowId::SETTING);
    Message::AddListener(MsgType::MISSION_CHECK_COUNT_UPDATE, {this, &UILobbyStateBtnFrame::UpdateMissionMark});
    Message::AddListener(MsgType::MISSION_STAGE_UPDATE, {this, &UILobbyStateBtnFrame::UpdateMissionMark});
    brainPageVisited.Add({this, &UILobbyStateBtnFrame::UpdateBrainTip});
}

void UILobbyStateBtnFrame::OnLobbyStateBtnClick(const UIPageBtn& button, std::optional<WindowId> page) {
    // The tab already showing ignores clicks, so its window isn't closed and opened again.
    if (button.ctrlSelect->selectedPage() == "showing")
        return;
    // Asked before the loop below closes the shop, because afterwards the answer would be lost.
    const bool wasInShop = WindowManager::IsOpened(WindowId::PURCHASE);
    for (const WindowId window : {WindowId::BRAIN, WindowId::MISSION, WindowId::PURCHASE, WindowId::SETTING})
        WindowManager::Close(window);

    if (page == WindowId::BRAIN) {
        // The stored 0 has no meaning of its own: UpdateBrainTip asks only whether the key exists.
        // It must be written before the signal goes out, or the bars would find no key and keep
        // the tip.
        Prefs::SetInt(PrefsDef::SHOW_BRAIN_TIP, 0);
        brainPageVisited.Emit();
    }
    if (page)
        WindowManager::Open(*page);
    else if (wasInShop)
        Game::CheckVideoEarnCoin();
}

void UILobbyStateBtnFrame::UpdateMissionMark() {
    btnMission->imgReward->SetVisible(MissionManager::inst().HasRewardMission());
}

void UILobbyStateBtnFrame::UpdateBrainTip() {
    btnBrain->imgTip->SetVisible(BrainModel::inst().totalBrainValue() > 0 && !Prefs::HasKey(PrefsDef::SHOW_BRAIN_TIP));
}

} // namespace mirvel::UI::Lobby
