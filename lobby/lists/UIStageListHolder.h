#pragma once

#include "UI/Lobby/StageListHolder.h"
#include "engine/loop/Routine.h"
#include "framework/game/GameName.h"
#include "framework/types/DelegateDef.h"

namespace mirvel::UI::Lobby {

class UIStageListRender;

// Holds the page of one mode's stages. Pages are counted as modes are, from 0.
class UIStageListHolder : public UIStageListHolderFields {
public:
    // Shows the selected mode; `callee` hears every page that is turned to, this one included.
    void InitLevels(int maxLevels, DelegateDef::calleeInt2Void callee);
    void TurnPage(int idx, bool ani);

    // Paging by swipe. The stage list leaves these unconnected: the mode is changed in the mode list.
    void OnLstTuchBegin(UIEvent& event) { _posTuchBegin = event.position; }
    void OnLstTuchEnd(UIEvent& event);
    void OnScrollEnd();
    static Routine Delay2Init(GameMode mode, Weak<UIStageListRender> render, float delay);
    static float Idx2DelaySec(int idx, int initIdx);

private:
    std::optional<Vec2> _posTuchBegin;
    DelegateDef::calleeInt2Void OnSelectChange;
    int _curIndex = -1;
    int _maxIndex = -1;
};

} // namespace mirvel::UI::Lobby
