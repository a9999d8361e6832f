#include "ui/common/Game.h"

#include "ui/common/dialogs/AskWindow.h"

namespace mirvel {

void Game::ShowAskWindow(const std::string& ubbContent, const Action& onConfirm, const Action& onCancel) {
    const Detached listen{[onConfirm, onCancel] {
        auto* window = static_cast<AskWindow*>(WindowManager::GetWindow(WindowId::ASK));
        window->onConfirm.Add(onConfirm);
        window->onCancel.Add(onCancel);
    }};
    WindowManager::OpenThen(WindowId::ASK, listen, ubbContent);
}

void Game::ShowConfirmWindow(const std::string& ubbContent, const Action& confirmCallback) {
    WindowManager::Open(WindowId::CONFIRM, ubbContent, confirmCallback);
}

} // namespace mirvel
