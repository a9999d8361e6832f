/*
 * Turns either button into a signal and then closes. Cancel goes through OnCloseBtnClick, so it
 * shares its path with the frame's close button.
 */
#include "ui/common/dialogs/AskWindow.h"

#include "UI/Common/AskWindow.h"

namespace mirvel {

AskWindow::AskWindow(std::string ubbContent, bool showCheckBox)
    : _ubbContent(std::move(ubbContent)), _showCheckBox(showCheckBox) {
    modal = true;
}

bool AskWindow::isChecked() const {
    // Reads the live checkbox, so it needs the content; a listener can still call it, because
    // Answer emits before closing.
    return content<UI::Common::UIAskWindow>()->btnCheck->selected();
}

void AskWindow::OnInit() {
    WindowExtend::OnInit();
    auto* panel = content<UI::Common::UIAskWindow>();
    panel->txtContent->SetText(_ubbContent);
    panel->ctrlCheckBox->SetSelectedPage(_showCheckBox ? "with" : "without");
    panel->btnCancel->onClick.Add({this, &AskWindow::OnCloseBtnClick});
    panel->btnConfirm->onClick.Add({this, &AskWindow::OnConfirmClick});
}

void AskWindow::Answer(const Signal<>& answer) {
    answer.Emit();
    if (!IsDisposed()) // A listener may have closed every window.
        Close();
}

} // namespace mirvel
