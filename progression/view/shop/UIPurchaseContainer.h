#pragma once

#include "UI/Common/PurchaseContainer.h"

namespace mirvel::UI::Common {

// The shop's coin page. Its offers start hidden; the shop shows those that apply.
class UIPurchaseContainer : public UIPurchaseContainerFields {
public:
    // Stacks the visible buttons so that hidden ones leave no gap.
    void ArrangeButtons();

protected:
    void ConstructFromXML() override;
};

} // namespace mirvel::UI::Common
