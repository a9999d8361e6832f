#pragma once

#include "UI/Lobby/LobbyTitleCom.h"
#include "framework/screen/PlatformTool.h"

namespace mirvel::UI::Lobby {

// The title and the back button of the mode and stage lists.
class UILobbyTitleCom : public UILobbyTitleComFields {
public:
    void InitTitle(std::string title) { lblTitle->SetText(std::move(title)); }

    Action calleeBack;

protected:
    void ConstructFromResource() override {
        UILobbyTitleComFields::ConstructFromResource();
        imgBangs->SetHeight(PlatformTool::NotchHeight());
        btnBack->onClick.Add({this, [this] { calleeBack(); }});
    }
};

} // namespace mirvel::UI::Lobby
