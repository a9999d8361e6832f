#pragma once

#include <optional>

#include "UI/Lobby/LobbyStateBtnFrame.h"
#include "framework/windows/WindowId.h"

namespace mirvel::UI::Lobby {

class UIPageBtn;

// The tab bar. Every page but the home page is a window above the lobby, and holds a bar of its own.
class UILobbyStateBtnFrame : public UILobbyStateBtnFrameFields {
protected:
    void ConstructFromResource() override;

private:
    // No window means the home page.
    void OnLobbyStateBtnClick(const UIPageBtn& button, std::optional<WindowId> page);
    void UpdateMissionMark();
    void UpdateBrainTip();
};

} // namespace mirvel::UI::Lobby
