/*
 * Picks the animation by the number of counted presses: 0 to 2 play the reset guide, 3 and 4 the
 * tip guide, and from 5 on Show does nothing.
 */
#include "lobby/play/FailGuide.h"

#include "engine/system/Prefs.h"
#include "ui/toolkit/motion/Transition.h"

namespace mirvel {

int FailGuide::count() const {
    return Prefs::GetInt(_parts.prefsKey);
}

void FailGuide::Show() const {
    if (isRetired())
        return;
    (count() < RESET_GUIDE_COUNT ? _parts.tResetGuide : _parts.tTipGuide)->PlayEndlessly();
    _parts.frmGuide2->SetVisible(true);
}

void FailGuide::Hide() const {
    _parts.tResetGuide->Stop();
    _parts.tTipGuide->Stop();
    _parts.frmGuide2->SetVisible(false);
}

void FailGuide::CountPress(int limit) const {
    Hide();
    if (count() < limit)
        Prefs::SetInt(_parts.prefsKey, count() + 1);
}

} // namespace mirvel
