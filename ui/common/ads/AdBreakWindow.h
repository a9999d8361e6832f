#pragma once

#include <string>

#include "framework/windows/WindowExtend.h"

namespace mirvel {

// The short break that a store build shows around an interstitial. It closes itself after three seconds.
class AdBreakWindow : public WindowExtend {
public:
    explicit AdBreakWindow(std::string sceneName);

protected:
    void OnInit() override;

private:
    void ShowInterstitial();

    std::string _sceneName;
};

} // namespace mirvel
