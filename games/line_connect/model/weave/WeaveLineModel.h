#pragma once

#include "framework/messaging/ModelBase.h"
#include "games/line_connect/model/weave/WeaveLineLevelData.h"

namespace mirvel::line_connect {

enum class WeaveLineEvent {
    ACTIVE_LINE_GROUP_CHANGE,
    LINE_SELECT_STATE_CHANGE, // int: the line that has been selected, or has just ceased to be.
    ADD_LINE,                 // WeaveLineOperationModel
    UNDO,                     // WeaveLineOperationModel
    RESET,
    TIP,
    COMPLETE
};

// One move, with lines by their ids.
struct WeaveLineOperationModel {
    int operationLineGroup = 0;
    int addPoint = 0;
    std::vector<int> lstAddLine;
    std::vector<int> lstDeleteLine; // The dragged line first.
};

inline constexpr int NO_LINE = -1;

// The rules of the weave-line game. A move drags a line onto a point and leaves two lines that meet there.
// A line has an id, which its two ends keep for the whole stage, and an index, its present place in its group.
//
// Hints unlock stored moves, which are then the only ones allowed. They form the bottom of the undo stack:
//
//   lstOperationModel   [ tip moves, kept by a reset | free moves ]
//                                                    ^ tipOperationStep <= tipStep
class WeaveLineModel : public ModelBase {
public:
    // The game's own; tools make theirs.
    static WeaveLineModel& inst();

    // A tutorial has all its stored moves unlocked from the start.
    void Init(WeaveLineLevelData levelData, bool isGuideLevel = false);
    // Forgets the stage but keeps the listeners.
    void Dispose() override;

    const WeaveLineLevelData& levelData() const { return _levelData; }
    bool IsGuideLevel() const { return _isGuideLevel; }
    bool isCopy() const { return _levelData.levelMode == WeaveLineLevelMode::COPY; }
    // By group.
    const std::vector<int>& lstColor() const { return _lstColor; }
    const std::vector<std::vector<int>>& lstShowLine() const { return _lstShowLine; }
    const std::vector<WeaveLineOperationModel>& lstOperationModel() const { return _lstOperationModel; }
    int tipStep() const { return _tipStep; }
    int tipOperationStep() const { return _tipOperationStep; }

    // Each setter sends its event.
    int activeLineGroup() const { return _activeLineGroup; }
    void SetActiveLineGroup(int lineGroup);
    int selectLineIndex() const { return _selectLineIndex; }
    void SetSelectLineIndex(int lineIndex);
    bool IsComplete() const { return _isComplete; }
    void SetIsComplete(bool isComplete);

    // The point that the dragged line has snapped to; kept for the view.
    int waitFixedPointIndex = NO_POINT;

    WeaveLine GetLine(int lineId) const { return _dicLine.at(lineId); }
    int GetLineId(WeaveLine line);
    WeaveLine GetShownLine(int lineGroup, int lineIndex) const { return GetLine(_lstShowLine[lineGroup][lineIndex]); }
    // NO_LINE when the group does not show it.
    int FindLineIndex(int lineGroup, WeaveLine line) const;
    // The lines of all groups, merged.
    std::vector<WeaveLine> GetFigure() const;
    // The stored move that has to be made next, if there is one.
    std::optional<WeaveMove> GetNextTip() const;

    // Where two lines cross in a way that forbids a move, in columns and lines.
    std::optional<Vec2> IsIntersection(int line1Id, int line2Id) const {
        return FindIntersection(GetLine(line1Id), GetLine(line2Id));
    }
    // Gives every crossing that forbids the move, in columns and lines. Other groups are never in the way.
    bool CanAddLine(int lineGroup, int lineIndex, int addPoint, std::vector<Vec2>* lstIntersectionPoint = nullptr);
    // The move must be allowed.
    void AddLine(int lineGroup, int lineIndex, int addPoint);
    void UndoOnce(bool sendEvent);
    void Reset(bool sendEvent);

    bool CanAddTipStep() const { return _tipStep < std::ssize(_levelData.lstTips); }
    void TipOnce();
    void RandomColorList();

    bool CheckComplete() const { return GetFigure() == _lstGoalSegment; }
    // True when the goal does not pass through the point.
    bool IsErrorPoint(int pointIndex) const;

private:
    void AddTipStep();
    std::vector<Vec2> FindCrossings(int lineGroup, int draggedId, const std::vector<int>& halves) const;
    void AppendHalves(std::vector<int>& lineIds, WeaveLine line, int pointIndex);
    int FindEndOnLine(int lineGroup, WeaveLine line) const;
    void ReplaceLines(int lineGroup, const std::vector<int>& removed, const std::vector<int>& added);

    WeaveLineLevelData _levelData;
    bool _isGuideLevel = false;
    std::vector<WeaveLine> _lstGoalSegment;
    std::vector<WeaveLine> _dicLine; // By id.
    std::vector<int> _lstColor;
    std::vector<std::vector<int>> _lstShowLine;
    std::vector<WeaveLineOperationModel> _lstOperationModel;
    int _activeLineGroup = 0;
    int _selectLineIndex = NO_LINE;
    bool _isComplete = false;
    int _tipStep = 0;
    int _tipOperationStep = 0;
};

} // namespace mirvel::line_connect
