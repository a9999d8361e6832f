#pragma once

#include "UI/Common/SettingBtnFrame.h"
#include "ui/common/coins/CoinBackWindow.h"

namespace mirvel {

// The settings page of the lobby. The tab bar in its design is the way out.
class SettingWindow : public CoinBackWindow {
protected:
    void OnInit() override;

private:
    void InitView();
    void InitControl();
    void RefreshRows();

    UI::Common::UISettingBtnFrame* _rows = nullptr;
};

} // namespace mirvel
