#pragma once

#include "UI/Common/TopAreaFrame.h"
#include "ui/common/effects/UICommonGuideFrame.h"

namespace mirvel::UI::Common {

// The bar above a board: the way back to the stage list, the selected game and stage, and the missions.
// A play window only places it.
class UITopAreaFrame : public UITopAreaFrameFields {
protected:
    void ConstructFromResource() override;

private:
    void OnFirstOnStage();
    void RefreshMissionBtn();
    void ShowMissionGuide(bool wanted);

    Weak<UICommonGuideFrame> _frmMissionGuide;
};

} // namespace mirvel::UI::Common
