#pragma once

#include <map>

#include "UI/WeaveLine/WeaveLineLine.h"
#include "UI/WeaveLine/WeaveLinePoint.h"
#include "framework/types/ObjPool.h"
#include "games/line_connect/model/weave/WeaveLineModel.h"
#include "games/line_connect/view/weave/LatticeLayout.h"

namespace mirvel::line_connect {

class LineShakeEffect;

// Shows one group of the model's lines with their end points, and the line that is being bent. It lies at the play
// frame's origin. Touches are given as the player made them: the copy of a COPY stage mirrors them by itself.
class LineGroupView : public Component {
public:
    // The model must outlive the view.
    LineGroupView(const WeaveLineModel& model, int lineGroup, LatticeLayout lattice);
    void Dispose() override;

    void RefreshLines();
    // The nearest of the lines whose components lie under the touch, or NO_LINE.
    int GetTouchedLine(Vec2 touch) const;

    void RefreshSelectLine(int lineIndex);
    void RefreshUnselectLine(int lineIndex);
    // Bends the line to the point that it has snapped to, or else to the touch.
    void RefreshMovingLinesTransform(int lineIndex, Vec2 touch);

    // With a touch, the bent line first springs back from there.
    void ShowLineShakeEffect(int lineIndex, std::optional<Vec2> touch);
    // Also hides the bent line.
    void StopLineShakeEffect();

    // The lines vanish as the points pop, and stay away until GrowLines.
    void ShowResetEffect();
    void GrowLines();
    void ShowComplete();

private:
    using PointView = UI::WeaveLine::UIWeaveLinePoint;
    using LineView = UI::WeaveLine::UIWeaveLineLine;

    bool isMirrored() const { return _model.isCopy() && _lineGroup != _model.activeLineGroup(); }
    int colorPage() const { return ColorPage(_model.lstColor()[_lineGroup], _lineGroup == _model.activeLineGroup()); }
    Vec2 OwnTouch(Vec2 touch) const { return isMirrored() ? _lattice.Mirrored(touch) : touch; }
    void RecycleAll();
    void RefreshEndPoints(int lineIndex, WeaveLinePointState state);
    void ShowMoving(bool isShown);
    void BendTo(int lineIndex, Vec2 position, WeaveLinePointState state);

    const WeaveLineModel& _model;
    int _lineGroup;
    LatticeLayout _lattice;
    ObjPool<Owned<PointView>> _uiPointPool;
    ObjPool<Owned<LineView>> _uiLinePool;

    Component* _linesContainer;
    Component* _pointsContainer;
    std::map<int, PointView*> _showUIPoint; // By point index.
    std::vector<LineView*> _showUILine;     // By line index.
    PointView* _movingPoint;
    std::array<LineView*, 2> _movingLines{};
    LineShakeEffect* _lineShakeEffect;
    Sequence _seqLineShake;
};

} // namespace mirvel::line_connect
