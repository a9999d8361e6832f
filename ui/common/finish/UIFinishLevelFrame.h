#pragma once

#include "UI/Common/FinishLevelFrame.h"
#include "engine/tween/Tween.h"

namespace mirvel::UI::Common {

// The finish screen's experience bar.
class UIFinishLevelFrame : public UIFinishLevelFrameFields {
public:
    enum class LevelUpCoins { Paid, NotPaid };

    // Runs the bar from the old values to the player's present ones, through a level-up if there was one.
    void ShowAddExpEffect(int oldLevel, int oldExp, LevelUpCoins coins = LevelUpCoins::Paid);

protected:
    void ConstructFromXML() override;

private:
    void ShowLevel(int level, int exp);
    void ShowLevelUp(int rewardCoin);
    Tween FillBar(int from, int to, float seconds);

    int _rewardCoin = 0;
    Sequence _seqAddExp;
};

} // namespace mirvel::UI::Common
