#pragma once

#include "UI/Common/AddCoinBtn.h"

namespace mirvel::UI::Common {

// The coin of the coin bar, without its plus sign: no coins are for sale.
class UIAddCoinBtn : public UIAddCoinBtnFields {
protected:
    void ConstructFromXML() override {
        UIAddCoinBtnFields::ConstructFromXML();
        for (const int partOfPlus : {1, 2}) {
            if (Element* part = GetChildAt(partOfPlus))
                part->SetScale(0);
        }
    }
};

} // namespace mirvel::UI::Common
