#pragma once

#include "UI/WeaveLine/WeaveLinePlayFrame.h"
#include "games/line_connect/view/weave/LatticeLayout.h"
#include "games/line_connect/view/weave/WeaveLineController.h"

namespace mirvel::line_connect {
class LineGroupView;
class NextMoveGuide;
} // namespace mirvel::line_connect

namespace mirvel::UI::WeaveLine {

// The lattice on which the player bends lines. It turns touches into moves for the controller, marks the crossings
// that forbid one, and has a view per line group follow the model's events.
class UIWeaveLinePlayFrame : public UIWeaveLinePlayFrameFields {
public:
    // Both must outlive the frame.
    void Init(line_connect::WeaveLineModel& model, line_connect::WeaveLineController& controller);
    void Dispose() override;

private:
    void InitView();
    void ListenToModel();

    void OnLineTouchBegin(UIEvent& event);
    void OnLineTouchMove(UIEvent& event);
    void OnLineTouchEnd(UIEvent& event);
    void SetWaitFixedPoint(Vec2 touch);
    void RefreshLineIntersectMark();

    void RefreshAllLine();
    void OnLineSelectStateChange(const Payload& lineIndex);
    void OnAddLine();
    void OnUndo(const Payload& operation);
    void OnReset();
    void OnResetOver();
    void OnComplete();

    line_connect::WeaveLineModel* _modelWeaveLine = nullptr;
    line_connect::WeaveLineController* _weaveLineController = nullptr;
    int _addPointSoundId = 0;
    line_connect::LatticeLayout _lattice;

    Component* _pointsAndLinesContainer = nullptr;
    std::vector<line_connect::LineGroupView*> _groups;
    Component* _intersectMarkContainer = nullptr; // Marks that are not needed stay in it, hidden.
    line_connect::NextMoveGuide* _guide = nullptr;
};

} // namespace mirvel::UI::WeaveLine
