/*
 * Counts a button's taps and flips the ads' debug mode when enough have come.
 */
#include "devtools/DebugModeBtn.h"

#include "engine/core/Log.h"
#include "platform/ads/ADManager.h"

namespace mirvel {

void DebugModeBtn::OnStart() {
    currentClickTime = 0;
    button = object().Get<widgets::Button>();
    if (!button)
        return Log::Error("@DebugModeBtn {} is no button", object().path());
    button->onClick.Add({this, &DebugModeBtn::ClickOne});
}

void DebugModeBtn::ClickOne() {
    // Taps 1 to 9 end here; the tenth goes on and restarts the count.
    if (++currentClickTime < needClickTime)
        return;
    currentClickTime = 0;
    ADManager::SetDebugMode(!ADManager::DebugMode());
}

} // namespace mirvel
