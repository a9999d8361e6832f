#pragma once

#include "framework/windows/WindowExtend.h"

namespace mirvel {

// A store build's offer of coins for a video, made on leaving the shop.
class AdEarnCoinWindow : public WindowExtend {
public:
    AdEarnCoinWindow() { modal = true; }

protected:
    void OnInit() override;

private:
    void OnPlayClick();
    void OnVideoClose(bool rwd);
};

} // namespace mirvel
