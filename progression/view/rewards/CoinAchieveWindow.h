#pragma once

#include "framework/windows/WindowExtend.h"
#include "platform/analytics/CoinReasons.h"

namespace mirvel {

// The dialog through which every coin reward passes. It pays exactly once, when it goes away: by a button,
// with all other windows, or because the player quits.
class CoinAchieveWindow : public WindowExtend {
public:
    // The callback runs when the player closes the dialog, before the coins arrive.
    CoinAchieveWindow(int count, ObtainType type, Action closeCallback = nullptr);

    void Dispose() override;

protected:
    void OnInit() override;
    void OnCloseBtnClick() override;

private:
    void Pay();

    int _cntAchieve;
    ObtainType _type;
    Action _closeCallback;
    bool _paid = false;
};

} // namespace mirvel
