/*
 * Fills the bar in two steps: construction wires the buttons and mission messages, and the first
 * time on stage fills in the texts and the notch height. Each mission message then runs
 * RefreshMissionBtn, which sets the button's reward state and decides whether the guide hand is
 * wanted. ShowMissionGuide compares that wish with the hand it has, so repeated calls are
 * harmless.
 */
#include "ui/common/bars/UITopAreaFrame.h"

#include "framework/messaging/Message.h"
#include "framework/screen/PlatformTool.h"
#include "framework/text/GameText.h"
#include "framework/windows/WindowManager.h"
#include "lobby/flow/LobbyUtils.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/model/LobbyModel.h"
#include "platform/store_ads/AdLabor.h"
#include "progression/model/mission/MissionManager.h"

namespace mirvel::UI::Common {
namespace {

constexpr int TUTORIAL_STAGES = 3; // These have a guide hand of their own.
constexpr float GUIDE_SCALE = 0.6f;
constexpr Vec2 GUIDE_OFFSET{25, 40};

void GoBack() {
    WindowManager::CloseAllWindow();
    LobbyUtils::OpenGameStage(GameMode::DEF, GameName::DEF);
    AdLabor::ShowInterAd(AdSceneName::SCN_INSERT_GAME_EXIT, true);
}

void GoToNextStage() {
    WindowManager::CloseAllWindow();
    LobbyUtils::JoinNextStage([] { LobbyUtils::OpenGameMode(GameName::DEF, GameMode::DEF); });
}

bool IsTutorialStage() {
    // In EASY mode this holds for stages up to and including 3; in other modes it is false
    // whatever the number.
    return GameSltInfo::mode == GameMode::EASY && GameSltInfo::num <= TUTORIAL_STAGES;
}

} // namespace

void UITopAreaFrame::ConstructFromResource() {
    UITopAreaFrameFields::ConstructFromResource();
    onAddedToStage.Add({this, &UITopAreaFrame::OnFirstOnStage});
    btnBack->onClick.Add(&GoBack);
    btnNextLevel->onClick.Add(&GoToNextStage);
    btnMission->onClick.Add([] { WindowManager::Open(WindowId::MISSION); });
    for (const MsgType news : {MsgType::MISSION_CHECK_COUNT_UPDATE, MsgType::MISSION_STAGE_UPDATE})
        Message::AddListener(news, {this, &UITopAreaFrame::RefreshMissionBtn});
    // Decided once, here. If the button is hidden, RefreshMissionBtn returns early, so neither the
    // reward animation nor the guide hand appears on this bar.
    btnMission->SetVisible(LobbyModel::inst().FetchPassCount() >= MissionDefine::SHOW_ENTRANCE_IN_GAME_NEED_PASS);
}

void UITopAreaFrame::OnFirstOnStage() {
    // The handler removes itself, so returning to the stage later doesn't fill the bar again.
    onAddedToStage.Remove({this, &UITopAreaFrame::OnFirstOnStage});
    imgBangs->SetHeight(PlatformTool::NotchHeight());
    txtTitle->SetText(LobbyUtils::GetGameName(GameSltInfo::name));
    txtLevel->SetText(Format(GameText::COMMON_5(), GameSltInfo::level(), GameSltInfo::num));
    RefreshMissionBtn();
}

void UITopAreaFrame::RefreshMissionBtn() {
    if (!btnMission->visible())
        return;
    const bool rewardWaiting = MissionManager::inst().HasRewardMission();
    btnMission->ctrlReward->SetSelectedPage(rewardWaiting ? "waiting" : "none");
    if (!rewardWaiting)
        btnMission->tReward->Stop();
    else if (!btnMission->tReward->playing())
        btnMission->tReward->PlayEndlessly();
    ShowMissionGuide(rewardWaiting && !MissionModel::inst().anyMissionReward && !IsTutorialStage());
}

void UITopAreaFrame::ShowMissionGuide(bool wanted) {
    if (wanted && !_frmMissionGuide) {
        _frmMissionGuide = AddChild(UICommonGuideFrame::CreateInstance());
        _frmMissionGuide->name = "frmMissionGuide";
        _frmMissionGuide->SetScale(GUIDE_SCALE);
        // The hand is a child of the bar, as the button's position assumes: a button at (600, 10)
        // puts it at (625, 50).
        _frmMissionGuide->SetPosition(btnMission->position() + GUIDE_OFFSET);
        _frmMissionGuide->tClick->PlayEndlessly();
    } else if (!wanted && _frmMissionGuide) {
        // The field isn't cleared here; being weak, it should read as empty after the disposal,
        // which lets a later call create a new hand.
        _frmMissionGuide->Dispose();
    }
}

} // namespace mirvel::UI::Common
