/*
 * Fills the settings rows, wires each row's button to a service or a window, and shows the new
 * state when a service reports a change. The click handlers never touch the rows: they call a
 * service, and its event leads to RefreshRows, which reads the sound, rating and notification
 * states afresh. OnInit runs InitView first because that sets _rows, which the other two methods
 * use without a check.
 */
#include "ui/common/settings/SettingWindow.h"

#include "UI/Common/SettingWindow.h"
#include "framework/messaging/Message.h"
#include "framework/screen/PlatformTool.h"
#include "framework/sound/SoundTool.h"
#include "framework/text/GameText.h"
#include "framework/text/LangueDef.h"
#include "framework/text/LangueModel.h"
#include "platform/analytics/GameAnalytics.h"
#include "platform/services/ThirdConfig.h"
#include "platform/services/ThirdSDK.h"
#include "progression/model/NotificationCenter.h"
#include "progression/model/store/IAPCenter.h"
#include "ui/common/Game.h"

namespace mirvel {
namespace {

void SwitchSound() {
    SoundTool::inst().SwitchSfxMute();
    SoundTool::inst().SwitchMusixMute();
}

void InviteFriend() {
    ThirdSDK::inst().Invite(ThirdConfig::INVITE_TITLE);
    GameAnalytics::inst().CollectUIEvent("invite");
}

} // namespace

void SettingWindow::OnInit() {
    CoinBackWindow::OnInit();
    InitView();
    InitControl();
}

void SettingWindow::InitView() {
    auto* panel = content<UI::Common::UISettingWindow>();
    _rows = panel->frmBtn;
    _modalBG->txtTitle->SetText(GameText::COMMON_8());
    _modalBG->btnBack->SetVisible(false);
    panel->imgBangs->SetHeight(PlatformTool::NotchHeight());
    // Read once here; RefreshRows leaves this text alone.
    _rows->barLangue->txtLangue->SetText(LangueDef::GetLangueName(LangueModel::inst().langueCode()));
    // The listeners hear only of later changes, so the first states are fetched by hand.
    RefreshRows();
}

void SettingWindow::InitControl() {
    _rows->barSound->btnSound->onClick.Add(&SwitchSound);
    _rows->barInvite->btnInvite->onClick.Add(&InviteFriend);
    _rows->barRate->btnRate->onClick.Add([] { Game::ShowScoreWindow(false); });
    _rows->barLangue->btnLangue->onClick.Add([] { WindowManager::Open(WindowId::LANGUE); });
    _rows->barNotification->btnNotification->onClick.Add([] { NotificationCenter::inst().SwitchNotification(); });

    // One listener serves all three events, since RefreshRows rereads every state whichever of
    // them changed.
    const Listener refresh{this, &SettingWindow::RefreshRows};
    SoundTool::inst().AddListener(SoundEvent::MUTE_UPDATE, refresh);
    Message::AddListener(MsgType::IS_SCORED, refresh);
    Message::AddListener(MsgType::NOTIFICATION_SWITCH, refresh);
}

void SettingWindow::RefreshRows() {
    _rows->barSound->ctrlState->SetSelectedPage(SoundTool::inst().IsMute() ? "off" : "on");
    _rows->barRate->ctrlState->SetSelectedPage(IAPCenter::inst().isScored ? "rated" : "unrated");
    // The result is used as the on/off state of the row.
    const bool reminding = NotificationCenter::inst().OpenLocalNotification();
    _rows->barNotification->ctrlState->SetSelectedPage(reminding ? "on" : "off");
}

} // namespace mirvel
