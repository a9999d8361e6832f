#pragma once

#include "UI/Lobby/StageListHolder.h"
#include "framework/types/DelegateDef.h"

namespace mirvel::UI::Lobby {

// Holds the page of one mode's stages. Pages are counted as modes are, from 0.
class UIStageListHolder : public UIStageListHolderFields {
public:
    // Shows the selected mode; `callee` hears every page that is turned to, this one included.
    void InitLevels(int maxLevels, DelegateDef::calleeInt2Void callee);
    void TurnPage(int idx, bool ani);

private:
    DelegateDef::calleeInt2Void OnSelectChange;
    int _curIndex = -1;
    int _maxIndex = -1;
};

} // namespace mirvel::UI::Lobby
