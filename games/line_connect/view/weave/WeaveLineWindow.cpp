/*
 * Connects the stage's model and controller to the parts of the window's frame. Button presses go
 * to the controller, and the model's events come back to update the tutorial mask and the error
 * guide.
 */
#include "games/line_connect/view/weave/WeaveLineWindow.h"

#include "UI/WeaveLine/WeaveLineFrame.h"
#include "framework/config/PrefsDef.h"
#include "platform/store_ads/AdLabor.h"

namespace mirvel::line_connect {

void WeaveLineWindow::OnInit() {
    PlayWindow::OnInit();
    _frame = content<UI::WeaveLine::UIWeaveLineFrame>();
    _controller.GameStartHandle();

    WireBottomBar(*_frame->frmBottom);
    // Asking for a tip counts towards the error guide, as a reset does in OnClickReset.
    _frame->frmBottom->comAdTips->onClick.Add({this, &WeaveLineWindow::AddErrorGuideCount});
    _frame->frmGuide2->prefsKey = PrefsDef::SHOW_WEAVE_LINE_ERROR_GUIDE;
    _model.AddListener(WeaveLineEvent::ADD_LINE, {this, &WeaveLineWindow::OnAddLine});
    _model.AddListener(WeaveLineEvent::UNDO, {this, &WeaveLineWindow::RefreshGuideMask});

    _frame->frmGoal->Init(_model);
    _frame->frmPlay->Init(_model, _controller);
    // Sets the mask for the opening step, before any move or undo has called for it.
    RefreshGuideMask();
}

void WeaveLineWindow::OnClickUndo() {
    _controller.GameUndoHandle();
}

void WeaveLineWindow::OnClickReset() {
    _controller.GameResetHandle();
    AddErrorGuideCount();
    AdLabor::ShowResetInsert();
}

bool WeaveLineWindow::OnClickTip() {
    // False means that no tip was taken, because the stage is already won or no further tip step
    // can be added.
    if (_model.IsComplete() || !_model.CanAddTipStep())
        return false;
    _controller.GameTipHandle();
    return true;
}

void WeaveLineWindow::AddErrorGuideCount() {
    _frame->frmGuide2->CountPress();
}

void WeaveLineWindow::OnAddLine(const Payload& operation) {
    CheckErrorGuide(std::any_cast<const WeaveLineOperationModel&>(operation).addPoint);
    RefreshGuideMask();
}

void WeaveLineWindow::CheckErrorGuide(int addPoint) {
    if (_model.IsErrorPoint(addPoint))
        _frame->frmGuide2->Show();
}

void WeaveLineWindow::RefreshGuideMask() {
    const std::vector<int>& pages = _model.levelData().lstGuideMask;
    // The list holds one page per tip step. With three pages, steps 0 to 2 show a mask and step 3
    // hides it; an empty list shows none at all.
    const bool hasMask = _model.tipOperationStep() < std::ssize(pages);
    _frame->frmGuideMask->SetVisible(hasMask);
    if (hasMask)
        _frame->frmGuideMask->frmMask2->ctrlGuideStep->SetSelectedIndex(pages[_model.tipOperationStep()]);
}

} // namespace mirvel::line_connect
