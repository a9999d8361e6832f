#pragma once

#include <map>

#include "games/line_connect/model/flow/FlowRules.h"
#include "games/line_connect/view/flow/FlowLayout.h"

namespace mirvel::UI::Flow {
class UIFlowGridFrame;
class UIFlowLineFrame;
class UIFlowPlayFrame;
} // namespace mirvel::UI::Flow

namespace mirvel::line_connect {

// Shows the paths of a play on cell components, which it borrows from the pool and lends to the play frame.
// The frame and the rules belong to the window and must outlive it. Positions are in the frame's space.
class FlowBoardView : public Owner {
public:
    FlowBoardView(UI::Flow::UIFlowPlayFrame& frmPlay, const FlowRules& rules, FlowLayout layout);

    // Line by line over several frames. What draws or locates a cell must wait for the callback.
    void CreateAllGrid(Action completeCallback);
    // Gives the cells back to the pool.
    void Dispose();

    Vec2 GetGridCenter(int gridIndex) const;
    // The nearest cell, however far. The tail that is being drawn keeps the finger a little longer.
    int GetSelectGridIndex(Vec2 touchPos) const;

    void RefreshAllLine();
    // The tint under every path but the one being drawn.
    void RefreshAllLineBg();
    void ShowTipMarks(int colorIndex);

    void ShowTouchBeginEffect(Vec2 touchPos);
    void FollowTouch(Vec2 touchPos);
    void ShowTouchEndEffect(int colorIndex);
    void ShowLinkCompleteEffect(int colorIndex);
    void ShowCompleteEffect();

private:
    void InitBg();
    void CreateGridLine(int line);
    void CreateGrid(int gridIndex);
    void FinishBoard();
    UI::Flow::UIFlowLineFrame* AddOverlay(FlowLineType lineType, Vec2 size);
    void RefreshLine(int colorIndex);
    void RefreshPathGrid(int colorIndex, int position, int tailIndex);
    UI::Flow::UIFlowLineFrame* GetLooseTail(int colorIndex) const;

    UI::Flow::UIFlowPlayFrame& _frmPlay;
    const FlowRules& _rules;
    const FlowBoard& _board;
    FlowLayout _layout;
    std::map<int, UI::Flow::UIFlowGridFrame*> _dicGridFrame; // Holes have none.
    UI::Flow::UIFlowLineFrame* _frmSelect = nullptr;
    UI::Flow::UIFlowLineFrame* _frmLinkComplete = nullptr;
};

} // namespace mirvel::line_connect
