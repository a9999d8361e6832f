#pragma once

#include "UI/Common/NewGiftPackageGameingBtn.h"

namespace mirvel::UI::Common {

// The top bar's countdown of the beginner gift. It stays hidden, but it is what marks the offer as over.
class UINewGiftPackageGameingBtn : public UINewGiftPackageGameingBtnFields {
protected:
    void ConstructFromResource() override;

private:
    void ShowTimeLeft();
    void EndOffer();
};

} // namespace mirvel::UI::Common
