/*
 * Takes a tap or a gift through AskForTip, which uses the deferred form if the window has set it
 * and the direct form otherwise. Both go by _isFree, which UpdateState refreshes at setup and
 * after each booking, to choose between a free hint and coins. BookTip is the one place that
 * charges and counts.
 */
#include "ui/common/bars/UIAdGameTipsCom.h"

#include "framework/config/DiffConfig.h"
#include "framework/config/GlobalData.h"
#include "framework/messaging/Message.h"
#include "framework/text/GameText.h"
#include "framework/windows/WindowManager.h"
#include "lobby/flow/GamePlayMonitor.h"
#include "lobby/model/GameSltInfo.h"
#include "platform/ads/ADManager.h"
#include "platform/analytics/GameAnalytics.h"
#include "progression/model/CharModel.h"
#include "progression/model/NotificationCenter.h"
#include "progression/model/mission/MissionManager.h"
#include "ui/common/Game.h"

namespace mirvel::UI::Common {
namespace {

// FreeTipCnt is compared as the number already used, not the number left.
bool HasFreeTip() {
    return CharModel::inst().FreeTipCnt() < GlobalData::FREE_TIP_CNT;
}

bool CanPay() {
    return CharModel::inst().gold() >= GlobalData::GAME_TIPS_COST;
}

} // namespace

void UIAdGameTipsCom::ConstructFromResource() {
    UIAdGameTipsComFields::ConstructFromResource();
    onAddedToStage.Add({this, &UIAdGameTipsCom::OnFirstOnStage});
}

void UIAdGameTipsCom::OnFirstOnStage() {
    // Removed first, so that a later return to the stage doesn't add the listeners below a second
    // time.
    onAddedToStage.Remove({this, &UIAdGameTipsCom::OnFirstOnStage});
    InitView();
    onClick.Add({this, &UIAdGameTipsCom::OnTipClick});
    Message::AddListener(MsgType::FREE_USE_TIP, {this, &UIAdGameTipsCom::FreeTip});
    Message::AddListener(MsgType::AD_VIDEO_STATE_CHANGE, {this, &UIAdGameTipsCom::UpdateEnableState});
    CheckNotificationTip();
}

void UIAdGameTipsCom::InitView() {
    UpdateState();
    UpdateEnableState();
}

void UIAdGameTipsCom::UpdateState() {
    _isFree = HasFreeTip();
    ctrlState->SetSelectedPage(_isFree ? "free" : "paid");
}

void UIAdGameTipsCom::UpdateEnableState() {
    // With purchases on, the button stays enabled even when the player can't pay, so that a tap
    // still gets an answer.
    SetEnabled(DiffConfig::usePurchase() || HasFreeTip() || CanPay());
}

void UIAdGameTipsCom::AskForTip(bool forceFree) {
    // Lives until this call returns, so it spans whichever form is chosen.
    const GamePlayMonitor::HintScope countHintBeforeWin;
    if (calleeDelayInvoke)
        DelayTip(forceFree);
    else
        DirectTip(forceFree);
}

void UIAdGameTipsCom::DirectTip(bool forceFree) {
    // A gift skips the booking. Otherwise the hint comes first and is booked only if InvokeTips
    // answers true, so a refused one costs nothing.
    if (forceFree)
        InvokeTips();
    else if (!_isFree && !CanPay())
        ADManager::ShowToast(GameText::COMMON_14());
    else if (InvokeTips())
        BookTip(_isFree);
}

// The price is copied into the action at the tap, so a hint shown later is booked as it was
// offered, even if _isFree has changed by then.
void UIAdGameTipsCom::DelayTip(bool forceFree) {
    // A gift hands over an action that does nothing, so showing it charges nothing.
    if (forceFree)
        calleeDelayInvoke([] {});
    else if (!_isFree && !CanPay())
        OpenPurchase();
    else
        calleeDelayInvoke({this, [this, free = _isFree] { BookTip(free); }});
}

void UIAdGameTipsCom::BookTip(bool free) {
    if (free) {
        CharModel::inst().CostFreeTipOnce();
    } else {
        CharModel::inst().UseGold(GlobalData::GAME_TIPS_COST);
        GameAnalytics::inst().SendUseGoldEvent(UseGoldType::UGT_GOLD_TIP, GlobalData::GAME_TIPS_COST);
    }
    GamePlayMonitor::UseTipOnce();
    MissionManager::inst().AddCheckCount(MissionCheckType::USE_TIP, 1, GameSltInfo::name, GameSltInfo::key());
    // Booking the last free hint turns the button to its paid page here.
    UpdateState();
}

void UIAdGameTipsCom::OpenPurchase() {
    if (DiffConfig::usePurchase())
        WindowManager::Open(WindowId::PURCHASE);
    else
        Game::CheckVideoEarnCoin();
}

// Catches a gift that was flagged before this button began listening for FREE_USE_TIP.
void UIAdGameTipsCom::CheckNotificationTip() {
    if (NotificationCenter::inst().showTips)
        FreeTip();
}

void UIAdGameTipsCom::FreeTip() {
    NotificationCenter::inst().showTips = false; // Or the next stage's button would deliver the same gift.
    // The steps are built from the last to the first: the dialog runs playEffect, which opens the
    // effect window and hands it giveTip.
    const Action giveTip{this, [this] { AskForTip(true); }};
    const Action playEffect{this, [giveTip] { WindowManager::Open(WindowId::USE_TIP_EFFECT, giveTip); }};
    Game::ShowConfirmWindow(GameText::NOTIFICATION_5(), playEffect);
}

} // namespace mirvel::UI::Common
