/*
 * Widgets that act on ads and channel settings: a persistent timer that shows a native ad and then
 * re-arms itself, a notice that hides itself, and an icon switched by a channel flag.
 */
#include "platform/widgets/AdWidgets.h"

#include "platform/ads/ADManager.h"

namespace mirvel {
namespace {

constexpr std::string_view TIMER_PLACEMENT = "107";
constexpr float ADVICE_SECONDS = 3;

} // namespace

void NativeTimer::OnStart() {
    // The exchange sets the flag and returns its old value, so the first timer passes and later
    // ones destroy themselves.
    if (std::exchange(_existTimer, true))
        return object().Destroy();
    object().MakePersistent();
    ScheduleShow();
}

void NativeTimer::Show() {
    ADManager::ShowCustom(TIMER_PLACEMENT, blackAD);
    if (ADManager::CanShowCustom(blackAD) && panel) {
        if (!_panelShowing)
            _panelShowing = &panel->Instantiate();
        _panelShowing->SetActive(true);
    }
    ScheduleShow();
}

void NativeTimer::ScheduleShow() {
    Invoke({this, &NativeTimer::Show}, static_cast<float>(interval));
}

void Advice::OnStart() {
    if (std::exchange(ADManager::hasShownAdvice, true))
        Hide();
    else
        Invoke({this, &Advice::Hide}, ADVICE_SECONDS);
}

void ADIcon::OnEnable() {
    object().SetActive(ADManager::channelInfo().showAdIcon);
}

} // namespace mirvel
