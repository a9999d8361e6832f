#pragma once

#include "UI/Common/GameThemePurchaseFrame.h"
#include "framework/game/GameTheme.h"

namespace mirvel::UI::Common {

// The shop's theme page: a tap on a theme makes it the player's.
class UIGameThemePurchaseFrame : public UIGameThemePurchaseFrameFields {
public:
    void Init();

private:
    void Refresh();
    void RenderTheme(int index, Element& item);
    void OnThemeClick(UIEvent& event);

    std::vector<GameTheme> _lstGameTheme;
};

} // namespace mirvel::UI::Common
