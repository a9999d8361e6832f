/*
 * Hides the buttons other than btnVideo at construction and later stacks the visible ones from the
 * top.
 */
#include "progression/view/shop/UIPurchaseContainer.h"

namespace mirvel::UI::Common {
namespace {

constexpr float BUTTON_GAP = 22;

} // namespace

void UIPurchaseContainer::ConstructFromXML() {
    UIPurchaseContainerFields::ConstructFromXML();
    for (Element* button : gButtons->children())
        button->SetVisible(button == btnVideo);
}

void UIPurchaseContainer::ArrangeButtons() {
    // Two visible buttons 100 high land at 0 and 122, and the group becomes 244 high, trailing gap
    // included.
    float top = 0;
    for (Element* button : gButtons->children()) {
        if (!button->visible())
            continue;
        button->SetY(top);
        top += button->height() + BUTTON_GAP;
    }
    gButtons->SetHeight(top);
}

} // namespace mirvel::UI::Common
