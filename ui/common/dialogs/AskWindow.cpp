#include "ui/common/dialogs/AskWindow.h"

#include "UI/Common/AskWindow.h"

namespace mirvel {

AskWindow::AskWindow(std::string ubbContent) : _ubbContent(std::move(ubbContent)) {
    modal = true;
}

void AskWindow::OnInit() {
    WindowExtend::OnInit();
    auto* panel = content<UI::Common::UIAskWindow>();
    panel->txtContent->SetText(_ubbContent);
    panel->btnCancel->onClick.Add({this, &AskWindow::OnCloseBtnClick});
    panel->btnConfirm->onClick.Add({this, &AskWindow::OnConfirmClick});
}

void AskWindow::Answer(const Signal<>& answer) {
    answer.Emit();
    if (!IsDisposed()) // A listener may have closed every window.
        Close();
}

} // namespace mirvel
