#pragma once

#include "framework/windows/WindowExtend.h"

namespace mirvel {

// Coins flying to the coin bar, over whatever is on the screen. It takes no touches and closes itself.
class CoinEffectWindow : public WindowExtend {
protected:
    void OnInit() override;
};

} // namespace mirvel
