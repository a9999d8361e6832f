/*
 * Finishes two shop buttons after their fields are built and runs the gift's countdown.
 * InitTimeDowns keeps the callback and starts the timer, each tick updates the text, and both
 * expiry and NO_AD_UPDATE end in EndOffer.
 */
#include "progression/view/shop/StoreButtons.h"

#include "framework/messaging/Message.h"
#include "framework/time/TimeManager.h"
#include "progression/model/store/NewGiftPackageTimeDownTool.h"

namespace mirvel::UI::Common {
namespace {

constexpr int UNUSED_DECORATION_CHILD = 5;
constexpr float TICK_SECONDS = 1;

} // namespace

void UIBtnBuyCoin::ConstructFromXML() {
    UIBtnBuyCoinFields::ConstructFromXML();
    GetChildAt(UNUSED_DECORATION_CHILD)->SetActive(false);
}

void UIBtnNewGiftPackage::ConstructFromXML() {
    UIBtnNewGiftPackageFields::ConstructFromXML();
    Message::AddListener(MsgType::NO_AD_UPDATE, {this, &UIBtnNewGiftPackage::EndOffer});
    onClick.Add([] { Log::Info("HI 你好 konichiwa bonjo"); });
}

void UIBtnNewGiftPackage::InitTimeDowns(Action onOfferEnd) {
    _closeNewGiftPackageBtn = std::move(onOfferEnd);
    // The shop calls this on each refresh while the gift is on offer; without the removal, timers
    // would pile up.
    TimeManager::Remove(this);
    TimeManager::Add(TICK_SECONDS, {this, &UIBtnNewGiftPackage::ShowTimeLeft}, true);
    // This may end the offer at once, so the callback and the timer must already be in place.
    ShowTimeLeft();
}

void UIBtnNewGiftPackage::ShowTimeLeft() {
    TimeDwon->SetText(NewGiftPackageTimeDownTool::TimeLeftText());
    if (NewGiftPackageTimeDownTool::hasExp())
        EndOffer();
}

void UIBtnNewGiftPackage::EndOffer() {
    TimeManager::Remove(this);
    NewGiftPackageTimeDownTool::SetShowState(NewGiftWinShowState::ALREADYSHOW);
    _closeNewGiftPackageBtn();
}

} // namespace mirvel::UI::Common
