#pragma once

#include "engine/scene/Template.h"
#include "framework/windows/WindowExtend.h"

namespace mirvel {

namespace UI::Lobby {
class UISevenDayReward;
}

// Shows the run of seven login rewards and pays today's, doubled for a video. Claiming is the only way out.
class SevenRewardWindow : public WindowExtend {
public:
    SevenRewardWindow() { modal = true; }

    void Dispose() override;

protected:
    void OnInit() override;
    void OnCloseBtnClick() override {}

private:
    void RenderDays();
    void EnableButtons();
    void OnMaskLoaded(const Template::Ref& mask);
    void OnDoubleClick();
    void OnVideoClose(bool success);
    void Claim(int factor);

    UI::Lobby::UISevenDayReward* _frmSevenDayReward = nullptr;
    Weak<SceneObject> _mask;
};

} // namespace mirvel
