#pragma once

#include "UI/Common/AdPlayCom.h"

namespace mirvel::UI::Common {

// The bottom bar's offer of coins for a video. The offer is switched off: the button is built hidden and stays so.
class UIAdPlayCom : public UIAdPlayComFields {
public:
    // What the next video would pay: less with every few that were watched today.
    static int AchieveCoinCnt();
    static void OnVideoClose(bool rwd);

protected:
    void ConstructFromXML() override;
};

} // namespace mirvel::UI::Common
