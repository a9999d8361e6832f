#pragma once

#include "UI/Lobby/StageListRender.h"
#include "framework/game/GameName.h"

namespace mirvel::UI::Lobby {

// The open stages of one mode of the selected game, and a button for the rest.
class UIStageListRender : public UIStageListRenderFields {
public:
    void InitInfo(GameMode mode);

protected:
    void ConstructFromResource() override;

private:
    void RefreshView();
    void OnStageRender(int index, Element& item);
    void OnUnlockBtnClick();

    GameMode _mode = GameMode::EASY;
};

} // namespace mirvel::UI::Lobby
