/*
 * Sets up the theme page before selecting it, and keeps both tabs in step with the page shown.
 */
#include "progression/view/shop/UIPurchaseWindow.h"

namespace mirvel::UI::Common {

void UIPurchaseWindow::ConstructFromXML() {
    UIPurchaseWindowFields::ConstructFromXML();
    btnGold->SetVisible(false);
    frmGameTheme->Init();
    SetFrameState(THEME);
}

void UIPurchaseWindow::SetFrameState(std::string_view state) {
    ctrlPurchaseType->SetSelectedPage(state);
    // Any state other than GOLD lights the theme tab.
    btnGold->SetSelected(state == GOLD);
    btnTheme->SetSelected(state != GOLD);
}

} // namespace mirvel::UI::Common
