#pragma once

#include "UI/Lobby/LevelCom.h"

namespace mirvel::UI::Lobby {

// The player's level, and the way to the next.
class UILevelCom : public UILevelComFields {
protected:
    void ConstructFromResource() override;

private:
    void Refresh();
};

} // namespace mirvel::UI::Lobby
