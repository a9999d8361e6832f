#pragma once

#include <optional>

#include "games/line_connect/view/flow/FlowBoardView.h"
#include "lobby/play/PlayWindow.h"

namespace mirvel::UI::Common {
class UICommonGuideFrame;
}

namespace mirvel::line_connect {

// The play screen of the stage in FlowModel. It owns the rules and the board's view, turns touches into links
// and shows the tutorial's hand. A subclass gives the shape of the cells.
class FlowWindow : public PlayWindow {
public:
    void Dispose() override;

protected:
    FlowWindow();

    virtual FlowLayout GetLayout(IVec2 boardSize) const = 0;

    void OnInit() override;
    void OnClickReset() override;
    bool OnClickTip() override;

private:
    void InitView();
    void InitControl();
    void DisposeView();
    void OnAllGridCreated();

    void OnPlayFrameTouchBegin(UIEvent& event);
    void OnPlayFrameTouchMove(UIEvent& event);
    void OnPlayFrameTouchEnd();

    void RefreshBoard();
    void CheckGuide();
    void PlayGuide(const FlowPath& answer);
    void CheckComplete();

    FlowRules _rules;
    std::optional<FlowBoardView> _view;
    bool _isBoardReady = false;
    UI::Flow::UIFlowPlayFrame* _frmPlay = nullptr;
    UI::Common::UICommonGuideFrame* _frmGuide = nullptr;
    Sequence _seqGuide;
};

} // namespace mirvel::line_connect
