/*
 * Builds the backdrop as child 0 of the content pane and ties its size to the parent, or to the UI
 * root without one.
 */
#include "ui/common/coins/CoinBackWindow.h"

#include "framework/screen/PlatformTool.h"
#include "ui/toolkit/root/UIRoot.h"

namespace mirvel {

void CoinBackWindow::OnInit() {
    WindowExtend::OnInit();
    Component& target = parent() ? *parent() : UIRoot::inst();
    _modalBG = contentPane()->AddChild(UI::Common::UICoinBackModalBG::CreateInstance(), 0);
    _modalBG->SetSize(target.size());
    // Centres it on the window: a 720 by 1280 window in a 720 by 1600 target gives y = -160.
    _modalBG->SetPosition((size() - target.size()) / 2.0f);
    _modalBG->AddRelation(target, Relation::Size);
    _modalBG->imgBangs->SetHeight(PlatformTool::NotchHeight());
    _modalBG->btnBack->onClick.Add({this, &CoinBackWindow::OnCloseBtnClick});
}

} // namespace mirvel
