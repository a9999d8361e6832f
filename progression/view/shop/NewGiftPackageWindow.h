#pragma once

#include "framework/windows/WindowExtend.h"

namespace mirvel {

// Offers the beginner gift and counts down the time that is left for it.
class NewGiftPackageWindow : public WindowExtend {
public:
    NewGiftPackageWindow() { modal = true; }

protected:
    void OnInit() override;
    void OnCloseBtnClick() override;

private:
    void ChangedTimeDown();
    void OnBuyClick();
};

} // namespace mirvel
