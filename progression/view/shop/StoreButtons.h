#pragma once

#include "UI/Common/BtnBuyCoin.h"
#include "UI/Common/BtnNewGiftPackage.h"

namespace mirvel::UI::Common {

// A coin pack of the shop.
class UIBtnBuyCoin : public UIBtnBuyCoinFields {
protected:
    void ConstructFromXML() override;
};

// The beginner gift in the shop, with its countdown.
class UIBtnNewGiftPackage : public UIBtnNewGiftPackageFields {
public:
    // `onOfferEnd` runs when the time is up or ads are removed, which may be at once.
    void InitTimeDowns(Action onOfferEnd);

protected:
    void ConstructFromXML() override;

private:
    void ShowTimeLeft();
    void EndOffer();

    Action _closeNewGiftPackageBtn;
};

} // namespace mirvel::UI::Common
