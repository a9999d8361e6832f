/*
 * Draws one mission row and carries out its button. SetMissionData joins the mission's fixed data
 * with the player's progress from MissionModel and keeps the id, on which a later click acts. The
 * page it sets on the button also decides what that click does.
 */
#include "progression/view/missions/UIMissionRender.h"

#include "engine/core/Format.h"
#include "lobby/flow/LobbyUtils.h"
#include "progression/model/OfferReward.h"
#include "progression/model/mission/MissionManager.h"

namespace mirvel::UI::Mission {
namespace {

std::string Describe(const MissionData& mission, int target) {
    const auto game = static_cast<GameName>(mission.lstSpecifiedGame.front());
    return Format(mission.desc(), target, mission.ListsGames() ? LobbyUtils::GetGameName(game) : "",
                  mission.specifiedLevel);
}

} // namespace

void UIMissionRender::ConstructFromXML() {
    UIMissionRenderFields::ConstructFromXML();
    btnReward->onClick.Add({this, &UIMissionRender::OnRewardBtnClick});
}

void UIMissionRender::SetMissionData(const MissionData& mission) {
    _missionId = mission.id;
    const MissionInfo* info = MissionModel::inst().dicMissionInfo.Find(mission.id);
    // Set in both directions, because a row hidden for one mission may be given another later.
    SetVisible(info != nullptr);
    if (!info)
        return;
    // After the last stage the index runs past the list, and the last stage stays on show: with 3
    // stages, index 3 is clamped to 2.
    const MissionStageData& stage = mission.lstStage[std::min(info->stageIndex, mission.StageCount() - 1)];
    ctrlComplete->SetSelectedIndex(info->stageIndex >= mission.StageCount());
    txtMissionDesc->SetText(Describe(mission, stage.checkCount));
    txtRewardCoin->SetText(fmt::format("+{}", stage.rewardCoin));
    pgbMission->SetMax(stage.checkCount);
    // The count can exceed the target; 7 of 5 is shown as 5.
    pgbMission->SetValue(std::min(stage.checkCount, info->checkCount));
    pgbMission->GetChild("bar")->SetVisible(info->checkCount > 0);

    const bool claimable = MissionManager::inst().HasMissionReward(mission.id);
    btnReward->ctrlReward->SetSelectedIndex(claimable ? UIOnceRewardBtn::CLAIM : UIOnceRewardBtn::WATCH_VIDEO);
    // A video mission has its button from the start; other missions get one only when there is
    // something to claim.
    btnReward->SetVisible(claimable || mission.checkType == MissionCheckType::WATCH_VIDEO_AD);
}

void UIMissionRender::OnRewardBtnClick() {
    // Without an id no mission was ever set on this row, so the click just closes the window.
    if (_missionId.empty())
        return WindowManager::Close(WindowId::MISSION);
    if (btnReward->ctrlReward->selectedIndex() == UIOnceRewardBtn::WATCH_VIDEO)
        return MissionManager::inst().GoToCompleteMission(_missionId);
    if (const auto coins = MissionManager::inst().TryGetMissionReward(_missionId))
        OfferReward(*coins, ObtainType::OT_MISSION_REWARD);
    // Reached after each claim attempt, paid or not; it keeps MissionWindow's claim of all rewards
    // from showing its ad.
    MissionModel::inst().needShowInsertAd = false;
}

} // namespace mirvel::UI::Mission
