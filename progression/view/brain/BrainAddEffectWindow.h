#pragma once

#include "framework/windows/WindowExtend.h"
#include "progression/model/brain/BrainType.h"

namespace mirvel {

// Celebrates a gain of one attribute. The effect plays by itself and ends invisible; the window stays until
// the player leaves the finish screen, which closes all windows.
class BrainAddEffectWindow : public WindowExtend {
public:
    explicit BrainAddEffectWindow(BrainType brainType);

protected:
    void OnInit() override;

private:
    BrainType _brainType;
};

} // namespace mirvel
