/*
 * Checks the gift's remaining time once a second. When it has expired, or a NO_AD_UPDATE message
 * arrives, the timer is dropped and the offer is recorded as ALREADYSHOW.
 */
#include "ui/common/bars/UINewGiftPackageGameingBtn.h"

#include "framework/messaging/Message.h"
#include "framework/time/TimeManager.h"
#include "progression/model/store/NewGiftPackageTimeDownTool.h"

namespace mirvel::UI::Common {
namespace {

constexpr float TICK_SECONDS = 1;

} // namespace

void UINewGiftPackageGameingBtn::ConstructFromResource() {
    UINewGiftPackageGameingBtnFields::ConstructFromResource();
    SetActive(false);
    Message::AddListener(MsgType::NO_AD_UPDATE, {this, &UINewGiftPackageGameingBtn::EndOffer});
    TimeManager::Add(TICK_SECONDS, {this, &UINewGiftPackageGameingBtn::ShowTimeLeft}, true);
    // Comes after the timer is added: if the gift has already expired, EndOffer then finds a timer
    // to remove.
    ShowTimeLeft();
}

void UINewGiftPackageGameingBtn::ShowTimeLeft() {
    timeDown->SetText(NewGiftPackageTimeDownTool::TimeLeftText());
    if (NewGiftPackageTimeDownTool::hasExp())
        EndOffer();
}

void UINewGiftPackageGameingBtn::EndOffer() {
    SetVisible(false);
    TimeManager::Remove(this);
    NewGiftPackageTimeDownTool::SetShowState(NewGiftWinShowState::ALREADYSHOW);
}

} // namespace mirvel::UI::Common
