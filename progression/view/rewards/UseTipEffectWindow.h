#pragma once

#include "framework/windows/WindowExtend.h"

namespace mirvel {

// Plays the arrival of a free hint, closes, and then calls back. The board takes no touches meanwhile.
class UseTipEffectWindow : public WindowExtend {
public:
    explicit UseTipEffectWindow(Action completeCallback);

protected:
    void OnInit() override;

private:
    void OnEffectComplete();

    Action _completeCallback;
};

} // namespace mirvel
