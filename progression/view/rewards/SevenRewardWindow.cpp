/*
 * Pays today's login reward, once or multiplied, and then closes. OnInit draws the cards, wires
 * the buttons and requests the mask template, which may arrive after the window is up. Both ways
 * of being paid end in Claim: the obtain button passes 1, and a successful video passes
 * VIDEO_FACTOR, whether the mask or btnDouble started it. The mask is a scene object apart from
 * the window's own content, so the window has to end it itself.
 */
#include "progression/view/rewards/SevenRewardWindow.h"

#include "engine/core/Format.h"
#include "framework/config/GlobalData.h"
#include "framework/config/RmtCfg.h"
#include "framework/loading/AssetManager.h"
#include "framework/messaging/Message.h"
#include "framework/text/GameText.h"
#include "platform/store_ads/AdLabor.h"
#include "progression/model/DailyDataModel.h"
#include "progression/model/OfferReward.h"
#include "progression/model/SevenRewardTool.h"
#include "progression/view/rewards/MaskButton.h"
#include "progression/view/rewards/UISevenDayReward.h"

namespace mirvel {
namespace {

constexpr int VIDEO_FACTOR = 2;

} // namespace

void SevenRewardWindow::OnInit() {
    WindowExtend::OnInit();
    _frmSevenDayReward = content<UI::Lobby::UISevenDayReward>();
    RenderDays();
    EnableButtons();
    _frmSevenDayReward->btnObtain->onClick.Add({this, [this] { Claim(1); }});
    _frmSevenDayReward->btnDouble->onClick.Add({this, &SevenRewardWindow::OnDoubleClick});
    Message::AddListener(MsgType::AD_VIDEO_STATE_CHANGE, {this, &SevenRewardWindow::EnableButtons});
    AssetManager::LoadResource<Template>(MaskButton::TEMPLATE, {this, &SevenRewardWindow::OnMaskLoaded});
}

void SevenRewardWindow::Dispose() {
    // The reference is empty if the template never arrived.
    if (_mask)
        _mask->Destroy();
    WindowExtend::Dispose();
}

// Today's card is lit together with those already claimed.
void SevenRewardWindow::RenderDays() {
    const UI::Lobby::UISevenDayReward& frame = *_frmSevenDayReward;
    const std::array cards{frame.btnDay1, frame.btnDay2, frame.btnDay3, frame.btnDay4,
                           frame.btnDay5, frame.btnDay6, frame.btnDay7};
    // The index counts from 0 and the label from 1: with today at 2, cards 0 to 2 show "received"
    // and the last of them is labelled with 3.
    const int today = SevenRewardTool::inst().DayIndex();
    for (int day = 0; day < SevenRewardTool::RUN_DAYS; ++day) {
        cards[day]->rewardState->SetSelectedPage(day <= today ? "received" : "unreceived");
        cards[day]->txtDay->SetText(Format(GameText::SEVEN_REWARD_1(), day + 1));
        cards[day]->txtRewardNum->SetText(fmt::format("+{}", GlobalData::DAY_REWARD[day]));
    }
}

void SevenRewardWindow::EnableButtons() {
    _frmSevenDayReward->btnObtain->SetEnabled(true);
    _frmSevenDayReward->btnDouble->SetEnabled(true);
}

void SevenRewardWindow::OnMaskLoaded(const Template::Ref& mask) {
    // Without the template the window still works, as btnObtain pays the single reward.
    if (!mask)
        return;
    _mask = &mask->Instantiate();
    _mask->MakePersistent(); // Windows outlive scenes.
    // The mask's callback carries no success flag, so the lambda supplies true.
    _mask->GetInChildren<MaskButton>()->Cover(*_frmSevenDayReward->btnDouble, {this, [this] { OnVideoClose(true); }});
}

void SevenRewardWindow::OnDoubleClick() {
    AdLabor::ShowVideoAd(AdSceneName::SCN_VIDEO_LOGIN, {this, &SevenRewardWindow::OnVideoClose});
    // This does not wait for the video's outcome; each click gets here while the daily count is
    // below the configured limit.
    DailyDataModel& daily = DailyDataModel::inst();
    if (daily.fbNativeAdTrapCnt() < RmtCfg::inst().FbNativeAdTrapCount())
        daily.OnFbNativeAdDailyTrap();
}

void SevenRewardWindow::OnVideoClose(bool success) {
    if (success)
        Claim(VIDEO_FACTOR);
}

void SevenRewardWindow::Claim(int factor) {
    OfferReward(SevenRewardTool::inst().Claim() * factor, ObtainType::OT_SEVEN_REWARD);
    Close();
}

} // namespace mirvel
