/*
 * The button and the frame's close control share OnCloseBtnClick, so either way of leaving the
 * notice runs the callback, which comes before the close.
 */
#include "ui/common/dialogs/ConfirmWindow.h"

#include "UI/Common/ConfirmWindow.h"

namespace mirvel {

ConfirmWindow::ConfirmWindow(std::string ubbContent, Action confirmCallback)
    : _ubbContent(std::move(ubbContent)), _confirmCallback(std::move(confirmCallback)) {
    modal = true;
}

void ConfirmWindow::OnInit() {
    WindowExtend::OnInit();
    auto* panel = content<UI::Common::UIConfirmWindow>();
    panel->txtContent->SetText(_ubbContent);
    panel->btnConfirm->onClick.Add({this, &ConfirmWindow::OnCloseBtnClick});
}

void ConfirmWindow::OnCloseBtnClick() {
    _confirmCallback();
    if (!IsDisposed()) // The callback may have closed every window.
        Close();
}

} // namespace mirvel
