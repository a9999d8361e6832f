#pragma once

#include "framework/messaging/EventBus.h"
#include "framework/windows/WindowExtend.h"
#include "progression/model/roulette/RouletteDefine.h"

namespace mirvel {

// Hands out a slot of the first wheel, and closes that wheel unless the prize earned a bonus spin.
class RouletteRewardWindow : public WindowExtend {
public:
    explicit RouletteRewardWindow(int slot);

    // Grants the larger prize of a video.
    void OnVideoClose(bool reward);

protected:
    void OnInit() override;
    void OnCloseBtnClick() override;

private:
    void OnRewardClick();
    void OnProcessPurchase(const Payload& productId);
    void RewardHandle(bool isAdReward);
    void CloseHandle();

    int _slot;
    const RouletteRewardStruct& _reward;
    bool _earnsBonusSpin = false;
};

} // namespace mirvel
