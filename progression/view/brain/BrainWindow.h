#pragma once

#include "progression/view/brain/BrainController.h"
#include "ui/common/coins/CoinBackWindow.h"

namespace mirvel {

// The brain page of the lobby: the total, the radar chart and the five attributes.
class BrainWindow : public CoinBackWindow {
public:
    BrainWindow() { modal = true; }

protected:
    void OnInit() override;

private:
    void ShowTotal();

    BrainController _brainController;
};

} // namespace mirvel
