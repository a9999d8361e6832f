/*
 * Lists the missions and claims all open rewards at once. After the first drawing, mission and
 * video events only set _needRefreshMissionInfo, and OnUpdate does the work. The list holds
 * pointers into the table of MissionModel, so they are valid only as long as its entries stay in
 * place.
 */
#include "progression/view/missions/MissionWindow.h"

#include "UI/Mission/MissionFrame.h"
#include "framework/messaging/Message.h"
#include "platform/analytics/GameAnalytics.h"
#include "platform/store_ads/AdLabor.h"
#include "progression/model/OfferReward.h"
#include "progression/model/mission/MissionManager.h"
#include "progression/view/missions/UIMissionRender.h"

namespace mirvel {

void MissionWindow::OnInit() {
    WindowExtend::OnInit();
    // Allows one interstitial ad per opening of the window. A claim from a single row clears the
    // flag without showing one.
    _modelMission.needShowInsertAd = true;
    ListInTableOrder();
    // Missions with equal sort values keep their table order, which a plain sort would not
    // promise.
    std::ranges::stable_sort(_lstShowMissionData, {}, &MissionData::sort);

    _frmMission = content<UI::Mission::UIMissionFrame>();
    _frmMission->lstMission->itemRenderer = {this, &MissionWindow::RenderMissionList};
    Refresh();

    _frmMission->btnAllReward->onClick.Add({this, &MissionWindow::OnAllRewardBtnClick});
    for (MsgType change :
         {MsgType::MISSION_CHECK_COUNT_UPDATE, MsgType::MISSION_STAGE_UPDATE, MsgType::AD_VIDEO_STATE_CHANGE})
        Message::AddListener(change, {this, [this] { _needRefreshMissionInfo = true; }});
    GameAnalytics::inst().CollectUIEvent("open_quest");
}

void MissionWindow::OnUpdate() {
    WindowExtend::OnUpdate();
    // The flag is cleared before the redraw, so a message that arrives during it marks the next
    // frame instead of being lost.
    if (!std::exchange(_needRefreshMissionInfo, false))
        return;
    ListInTableOrder();
    Refresh();
}

void MissionWindow::ListInTableOrder() {
    _lstShowMissionData.clear();
    for (const auto& [id, mission] : _modelMission.dicMissionData)
        _lstShowMissionData.push_back(&mission);
}

void MissionWindow::Refresh() {
    _frmMission->btnAllReward->SetEnabled(MissionManager::inst().HasRewardMission());
    _frmMission->lstMission->SetNumItems(static_cast<int>(_lstShowMissionData.size()));
}

void MissionWindow::RenderMissionList(int index, Element& row) {
    row.As<UI::Mission::UIMissionRender>()->SetMissionData(*_lstShowMissionData[index]);
}

void MissionWindow::OnAllRewardBtnClick() {
    const auto coins = MissionManager::inst().TryGetAllMissionReward();
    // Nothing was claimed, so the ad stays available for a later claim.
    if (!coins)
        return;
    OfferReward(*coins, ObtainType::OT_MISSION_REWARD);
    if (std::exchange(_modelMission.needShowInsertAd, false))
        AdLabor::ShowInterAd(AdSceneName::SCN_INSERT_QUEST, true);
}

} // namespace mirvel
