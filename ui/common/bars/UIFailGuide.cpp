/*
 * The stored press count alone picks the guide: 0 to 2 point to reset, 3 and 4 to hint, and from 5
 * on Show does nothing.
 */
#include "ui/common/bars/UIFailGuide.h"

#include "engine/system/Prefs.h"

namespace mirvel::UI::Common {

int UIFailGuide::count() const {
    return Prefs::GetInt(prefsKey);
}

void UIFailGuide::Show() {
    if (isRetired())
        return;
    const bool pointsToReset = count() < RESET_GUIDE_COUNT;
    ctrlTarget->SetSelectedPage(pointsToReset ? "reset" : "hint");
    (pointsToReset ? tResetGuide : tTipGuide)->PlayEndlessly();
    SetVisible(true);
}

void UIFailGuide::Hide() {
    tResetGuide->Stop();
    tTipGuide->Stop();
    SetVisible(false);
}

void UIFailGuide::CountPress(int limit) {
    Hide();
    // With a limit of 3, presses stop counting at 3, so they alone can't retire the guide.
    if (count() < limit)
        Prefs::SetInt(prefsKey, count() + 1);
}

} // namespace mirvel::UI::Common
