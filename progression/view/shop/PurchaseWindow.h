#pragma once

#include "ui/common/coins/CoinBackWindow.h"

namespace mirvel {

namespace UI::Common {
class UIPurchaseWindow;
class UIPurchaseContainer;
} // namespace UI::Common

// The shop: themes and store products. Over the lobby it is a page of the tab bar; elsewhere it has a back button.
class PurchaseWindow : public CoinBackWindow {
public:
    enum class ADControl { HAS_AD, NO_AD, IOS_HAS_AD };

    PurchaseWindow() { modal = true; }

protected:
    void OnInit() override;
    void OnCloseBtnClick() override;

private:
    void InitView();
    void InitControl();
    void OnThemeClick();
    void Refresh();
    void CloseNewGiftPackageBtn();

    UI::Common::UIPurchaseWindow* _uiPanel = nullptr;
    UI::Common::UIPurchaseContainer* _uiContainer = nullptr;
};

} // namespace mirvel
