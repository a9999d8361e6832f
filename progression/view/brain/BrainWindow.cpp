/*
 * Assembles the brain page: the title bar and the total first, then the three panels, which set
 * themselves up in their own Init. ShowTotal serves both the first drawing and each
 * BRAIN_VALUE_UPDATE.
 */
#include "progression/view/brain/BrainWindow.h"

#include "UI/Brain/BrainFrame.h"
#include "engine/core/Format.h"
#include "framework/screen/PlatformTool.h"
#include "framework/text/GameText.h"
#include "progression/model/brain/BrainModel.h"

namespace mirvel {

using UI::Brain::UIBrainFrame;

void BrainWindow::OnInit() {
    CoinBackWindow::OnInit();
    auto* frmBrain = content<UIBrainFrame>();
    _modalBG->txtTitle->SetText(GameText::COMMON_22());
    _modalBG->btnBack->SetVisible(false);
    frmBrain->imgBangs->SetHeight(PlatformTool::NotchHeight());
    // Drawn by hand once, since the listener below reports only later changes.
    ShowTotal();

    frmBrain->btnTip->onClick.Add({&_brainController, &BrainController::ClickTipHandle});
    BrainModel::inst().AddListener(BrainEvent::BRAIN_VALUE_UPDATE, {this, &BrainWindow::ShowTotal});

    _brainController.OpenHandle();
    frmBrain->frmRadarChart->Init();
    frmBrain->frmBrainAttribute->Init();
    // The panel's click handlers point into _brainController, so it has to live as long as they
    // do.
    frmBrain->frmBrainFriendRank->Init(_brainController);
}

void BrainWindow::ShowTotal() {
    content<UIBrainFrame>()->txtTotalBrain->SetText(
        Format(GameText::COMMON_20(), GameText::BRAIN_1(), BrainModel::inst().totalBrainValue()));
}

} // namespace mirvel
