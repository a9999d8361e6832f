/*
 * Runs the offer as a small state machine: CheckActive starts it, and a click or the timer ends it
 * through OnSetNotActive. The flag isActivePreLevel lives in the shared model, so an offer still
 * running when this button goes away is taken up by the next button, with a time of its own.
 */
#include "ui/common/bars/UIRouletteEntranceBtn.h"

#include "framework/time/TimeManager.h"
#include "framework/windows/WindowManager.h"
#include "platform/analytics/GameAnalytics.h"
#include "progression/model/roulette/RouletteDefine.h"
#include "progression/model/roulette/RouletteModel.h"

namespace mirvel::UI::Common {

void UIRouletteEntranceBtn::ConstructFromResource() {
    UIRouletteEntranceBtnFields::ConstructFromResource();
    onAddedToStage.Add({this, &UIRouletteEntranceBtn::OnFirstOnStage});
    onClick.Add({this, &UIRouletteEntranceBtn::OnClickSelf});
}

void UIRouletteEntranceBtn::OnFirstOnStage() {
    onAddedToStage.Remove({this, &UIRouletteEntranceBtn::OnFirstOnStage});
    // Hidden first, so that the fade-out in Withdraw doesn't show on a button that has offered
    // nothing yet.
    imgBox->SetVisible(false);
    Withdraw();
    CheckActive();
}

void UIRouletteEntranceBtn::CheckActive() {
    RouletteModel& model = RouletteModel::inst();
    if (_isActive)
        return;
    // A carried-over offer comes first and needs no tries; it isn't reported to analytics a second
    // time.
    if (model.isActivePreLevel) {
        Offer(RouletteDefine::ENTRANCE_MAX_SHOW_TIME_PRE_LEVEL);
    } else if (model.tryCount() >= RouletteDefine::MAX_TRY_COUNT &&
               model.notWatchAdCount < RouletteDefine::MAX_NOT_WATCH_AD) {
        Offer(RouletteDefine::ENTRANCE_MAX_SHOW_TIME);
        GameAnalytics::inst().CollectUIEvent("roulette2_entrance_active");
        model.isActivePreLevel = true;
    }
}

void UIRouletteEntranceBtn::Offer(float seconds) {
    _isActive = true;
    SetTouchable(true);
    tIdle->Stop();
    tFadeOut->Stop();
    imgBox->SetVisible(true);
    tFadeIn->Play(Action{this, [this] { tIdle->PlayEndlessly(); }});
    TimeManager::Add(seconds, {this, &UIRouletteEntranceBtn::OnSetNotActive});
}

void UIRouletteEntranceBtn::Withdraw() {
    _isActive = false;
    SetTouchable(false);
    tIdle->Stop();
    tFadeIn->Stop();
    tFadeOut->Play();
    // Drops the expiry timer too, so that after a click it can't cut a later offer short.
    TimeManager::Remove(this);
    RouletteModel::inst().SetTryCount(0);
}

void UIRouletteEntranceBtn::OnSetNotActive() {
    Withdraw();
    // Only a click or expiry clears this; Withdraw leaves it alone so that the first check on
    // stage can still see it.
    RouletteModel::inst().isActivePreLevel = false;
}

void UIRouletteEntranceBtn::OnClickSelf() {
    WindowManager::Open(WindowId::ROULETTE2);
    OnSetNotActive();
}

} // namespace mirvel::UI::Common
