/*
 * Opens the shared dialogs through WindowManager. The ask dialog takes its answers through
 * listeners on the window, so they are added by an action passed to OpenThen, while the confirm
 * dialog takes its callback as an opening argument.
 */
#include "ui/common/Game.h"

#include "ui/common/dialogs/AskWindow.h"

namespace mirvel {
namespace {

// The cast is unchecked and the result is dereferenced at once, so call this only when the ask
// window exists.
AskWindow& ShownAskWindow() {
    return *static_cast<AskWindow*>(WindowManager::GetWindow(WindowId::ASK));
}

} // namespace

void Game::ShowAskWindow(const std::string& ubbContent, const Action& onConfirm, const Action& onCancel) {
    const Detached listen{[onConfirm, onCancel] {
        ShownAskWindow().onConfirm.Add(onConfirm);
        ShownAskWindow().onCancel.Add(onCancel);
    }};
    WindowManager::OpenThen(WindowId::ASK, listen, ubbContent);
}

void Game::ShowCheckedAskWindow(const std::string& ubbContent, bool showCheckBox,
                                const Callback<void(bool)>& onConfirm) {
    const Detached listen{[onConfirm] {
        AskWindow* window = &ShownAskWindow();
        // The box is read when the player confirms, not when the dialog opens.
        window->onConfirm.Add({window, [window, onConfirm] { onConfirm(window->isChecked()); }});
    }};
    WindowManager::OpenThen(WindowId::ASK, listen, ubbContent, showCheckBox);
}

void Game::ShowConfirmWindow(const std::string& ubbContent, const Action& confirmCallback) {
    WindowManager::Open(WindowId::CONFIRM, ubbContent, confirmCallback);
}

} // namespace mirvel
