#pragma once

#include "UI/Common/CoinCom.h"

namespace mirvel::UI::Common {

// Shows the player's balance. A rise is counted up once the flying coins have had time to arrive; a fall shows at once.
class UICoinCom : public UICoinComFields {
public:
    void UpdateCoin(int gold, bool useAni);
    void InitFromData(int gold) { UpdateCoin(gold, true); }
    void ReleaseTweenGold() { _tweenGold.Kill(); }
    // What the plus sign would do if it showed.
    void OnAddClick();

protected:
    void ConstructFromResource() override;

private:
    void InitView();
    void OnGoldenUpdate();
    void Show(int gold);

    int _curGold = 0;
    Tween _tweenGold;
};

} // namespace mirvel::UI::Common
