/*
 * Holds the lines of a stage in play and carries out moves, undo, resets and hints on them.
 * CanAddLine has to be asked before AddLine, which does not test the move again. AddLine records
 * the ids that it took out and put in, and UndoOnce hands the same lists to ReplaceLines the other
 * way round. The two tip counters steer both what CanAddLine accepts and how far Reset goes back.
 */
#include "games/line_connect/model/weave/WeaveLineModel.h"

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"
#include "games/line_connect/model/weave/WeaveLineDefine.h"

namespace mirvel::line_connect {

WeaveLineModel& WeaveLineModel::inst() {
    static WeaveLineModel model;
    return model;
}

// The order matters: isCopy() reads _levelData, and both RandomColorList and ReplaceLines need the
// groups to exist. The first lines go in through ReplaceLines so that a copy gets its mirror
// images, and no operation is recorded, so undo cannot remove them.
void WeaveLineModel::Init(WeaveLineLevelData levelData, bool isGuideLevel) {
    Dispose();
    _levelData = std::move(levelData);
    _isGuideLevel = isGuideLevel;
    _tipStep = isGuideLevel ? static_cast<int>(_levelData.lstTips.size()) : 0;
    _lstGoalSegment = MergeSegments(_levelData.lstGoalLine);
    _lstShowLine.resize(WeaveLineDefine::DIC_LINE_GROUP_COUNT[ToInt(_levelData.levelMode)]);
    RandomColorList();
    for (const WeaveLine line : _levelData.lstInitLine)
        ReplaceLines(0, {}, {GetLineId(line)});
}

void WeaveLineModel::Dispose() {
    _levelData = {};
    _lstGoalSegment.clear();
    _dicLine.clear();
    _lstColor.clear();
    _lstShowLine.clear();
    _lstOperationModel.clear();
    _activeLineGroup = _tipStep = _tipOperationStep = 0;
    _selectLineIndex = NO_LINE;
    waitFixedPointIndex = NO_POINT;
    _isGuideLevel = _isComplete = false;
}

void WeaveLineModel::SetActiveLineGroup(int lineGroup) {
    _activeLineGroup = lineGroup;
    SendEvent(WeaveLineEvent::ACTIVE_LINE_GROUP_CHANGE);
}

void WeaveLineModel::SetSelectLineIndex(int lineIndex) {
    const int before = std::exchange(_selectLineIndex, lineIndex);
    // Going from 2 to none sends 2; going from 1 to 3 sends only 3.
    SendEvent(WeaveLineEvent::LINE_SELECT_STATE_CHANGE, lineIndex == NO_LINE ? before : lineIndex);
}

void WeaveLineModel::SetIsComplete(bool isComplete) {
    _isComplete = isComplete;
    SendEvent(WeaveLineEvent::COMPLETE);
}

// Ids are places in _dicLine, where nothing is erased before Dispose, so those on the undo stack
// stay valid. 0-6 and 6-0 share an id.
int WeaveLineModel::GetLineId(WeaveLine line) {
    const auto known = std::ranges::find_if(_dicLine, [&](WeaveLine other) { return IsSameLine(line, other); });
    const int lineId = static_cast<int>(known - _dicLine.begin());
    if (known == _dicLine.end())
        _dicLine.push_back(line);
    return lineId;
}

int WeaveLineModel::FindLineIndex(int lineGroup, WeaveLine line) const {
    for (int index = 0; index < std::ssize(_lstShowLine[lineGroup]); ++index) {
        if (IsSameLine(GetShownLine(lineGroup, index), line))
            return index;
    }
    return NO_LINE;
}

std::vector<WeaveLine> WeaveLineModel::GetFigure() const {
    std::vector<WeaveLine> lines;
    for (const std::vector<int>& group : _lstShowLine) {
        for (const int lineId : group)
            lines.push_back(GetLine(lineId));
    }
    return MergeSegments(std::move(lines));
}

std::optional<WeaveMove> WeaveLineModel::GetNextTip() const {
    // With free moves on top of the stack there is no next tip, since a stored move builds on the
    // lines left by the stored moves before it.
    if (_tipOperationStep >= _tipStep || _tipOperationStep != std::ssize(_lstOperationModel))
        return std::nullopt;
    return _levelData.lstTips[_tipOperationStep];
}

bool WeaveLineModel::CanAddLine(int lineGroup, int lineIndex, int addPoint, std::vector<Vec2>* lstIntersectionPoint) {
    if (lstIntersectionPoint)
        lstIntersectionPoint->clear();
    const WeaveLine dragged = GetShownLine(lineGroup, lineIndex);
    // A line dragged to its own end would leave a half without length. The list of crossings stays
    // empty here, as it does for a refused hint move.
    if (IsEndOf(addPoint, dragged))
        return false;
    std::vector<int> halves;
    AppendHalves(halves, dragged, addPoint);
    // While unlocked moves are waiting, the match with the next one decides and crossings are not
    // looked at.
    if (_tipOperationStep < _tipStep) {
        const std::optional<WeaveMove> tip = GetNextTip();
        return tip && IsSameLine(tip->line, dragged) && tip->addPoint == addPoint;
    }
    const std::vector<Vec2> crossings = FindCrossings(lineGroup, _lstShowLine[lineGroup][lineIndex], halves);
    if (lstIntersectionPoint)
        *lstIntersectionPoint = crossings;
    return crossings.empty();
}

std::vector<Vec2> WeaveLineModel::FindCrossings(int lineGroup, int draggedId, const std::vector<int>& halves) const {
    std::vector<Vec2> crossings;
    const auto test = [&](int line1Id, int line2Id) {
        if (const std::optional<Vec2> crossing = IsIntersection(line1Id, line2Id))
            crossings.push_back(*crossing);
    };
    // The halves overlap when the point is in line with the dragged line but beyond it: 0-1
    // dragged onto 2 gives 0-2 and 1-2, which share 1-2.
    test(halves.front(), halves.back());
    for (const int halfId : halves) {
        for (const int lineId : _lstShowLine[lineGroup]) {
            if (lineId != draggedId)
                test(halfId, lineId);
        }
    }
    return crossings;
}

// No point is left lying inside a line: the line under the new point is split, and so is a new line at old points.
void WeaveLineModel::AddLine(int lineGroup, int lineIndex, int addPoint) {
    const std::vector<int>& group = _lstShowLine[lineGroup];
    const int draggedId = group[lineIndex];
    WeaveLineOperationModel operation{lineGroup, addPoint, {}, {draggedId}};
    const auto under = std::ranges::find_if(
        group, [&](int lineId) { return lineId != draggedId && IsPointOnLine(addPoint, GetLine(lineId)); });
    if (under != group.end())
        operation.lstDeleteLine.push_back(*under);

    std::vector<int>& added = operation.lstAddLine;
    // With 10-14 under point 12, dragging 0-4 there takes out two lines and puts in four: 0-12,
    // 4-12, 10-12 and 14-12.
    for (const int lineId : operation.lstDeleteLine)
        AppendHalves(added, GetLine(lineId), addPoint);
    // The index stays after a split, as the next line has moved into that place, and the halves
    // are tested later at the end of the list. With an old end at 6, 0-12 becomes 0-6 and 6-12.
    for (size_t index = 0; index < added.size();) {
        const WeaveLine line = GetLine(added[index]);
        if (const int end = FindEndOnLine(lineGroup, line); end != NO_POINT) {
            added.erase(added.begin() + index);
            AppendHalves(added, line, end);
        } else {
            ++index;
        }
    }

    ReplaceLines(lineGroup, operation.lstDeleteLine, added);
    _lstOperationModel.push_back(operation);
    if (_tipOperationStep < _tipStep)
        ++_tipOperationStep;
    // Sent from the local copy, which stays valid even if a listener undoes the move.
    SendEvent(WeaveLineEvent::ADD_LINE, operation);
}

void WeaveLineModel::AppendHalves(std::vector<int>& lineIds, WeaveLine line, int pointIndex) {
    for (const int end : line)
        lineIds.push_back(GetLineId({end, pointIndex}));
}

int WeaveLineModel::FindEndOnLine(int lineGroup, WeaveLine line) const {
    for (const int lineId : _lstShowLine[lineGroup]) {
        for (const int end : GetLine(lineId)) {
            if (IsPointOnLine(end, line))
                return end;
        }
    }
    return NO_POINT;
}

// A copy changes in step with its original, so that a line and its mirror image always have the same index.
void WeaveLineModel::ReplaceLines(int lineGroup, const std::vector<int>& removed, const std::vector<int>& added) {
    const auto replace = [&](std::vector<int>& group, auto idInGroup) {
        for (const int lineId : removed) {
            if (const auto shown = std::ranges::find(group, idInGroup(lineId)); shown != group.end())
                group.erase(shown);
        }
        for (const int lineId : added)
            group.push_back(idInGroup(lineId));
    };
    replace(_lstShowLine[lineGroup], std::identity());
    if (isCopy()) {
        replace(_lstShowLine[WeaveLineDefine::COPY_GROUP_INDEX],
                [this](int lineId) { return GetLineId(GetMirrorLine(GetLine(lineId))); });
    }
}

void WeaveLineModel::UndoOnce(bool sendEvent) {
    if (_lstOperationModel.empty())
        return;
    const WeaveLineOperationModel operation = std::move(_lstOperationModel.back());
    _lstOperationModel.pop_back();
    // Restored lines go to the end of the group, not to their old places, so an index kept from
    // before the move may now mean another line.
    ReplaceLines(operation.operationLineGroup, operation.lstAddLine, operation.lstDeleteLine);
    // With three stored and two free moves an undo leaves the count at 3; with the three stored
    // ones alone it drops to 2, and the undone move is due again.
    _tipOperationStep = std::min(_tipOperationStep, static_cast<int>(_lstOperationModel.size()));
    if (sendEvent)
        SendEvent(WeaveLineEvent::UNDO, operation);
}

void WeaveLineModel::Reset(bool sendEvent) {
    while (std::ssize(_lstOperationModel) > _tipOperationStep)
        UndoOnce(false);
    if (sendEvent)
        SendEvent(WeaveLineEvent::RESET);
}

void WeaveLineModel::TipOnce() {
    // Free moves must go before more is unlocked, or GetNextTip would find them on top of the
    // stack and give nothing.
    Reset(false);
    AddTipStep();
    SendEvent(WeaveLineEvent::TIP);
}

void WeaveLineModel::AddTipStep() {
    // Seven stored moves are unlocked as 3, 6 and 7.
    _tipStep = std::min(_tipStep + WeaveLineDefine::ONCE_TIP_STEP, static_cast<int>(_levelData.lstTips.size()));
}

// A copy has the colour of its original; a group of its own has another.
void WeaveLineModel::RandomColorList() {
    Random& random = Random::inst();
    _lstColor.assign(_lstShowLine.size(), random.Range(0, WeaveLineDefine::COLOR_COUNT));
    if (_lstColor.size() > 1 && !isCopy()) {
        const int other = random.Range(0, WeaveLineDefine::COLOR_COUNT - 1);
        // Values from the first colour upward move up by one, so the two groups differ: with 2
        // taken, 2 becomes 3 and 3 becomes 4.
        _lstColor[1] = other + (other >= _lstColor[0]);
    }
}

bool WeaveLineModel::IsErrorPoint(int pointIndex) const {
    return std::ranges::none_of(_lstGoalSegment, [&](WeaveLine segment) {
        // Ends are tested apart, since IsPointOnLine leaves them out.
        return IsEndOf(pointIndex, segment) || IsPointOnLine(pointIndex, segment);
    });
}

} // namespace mirvel::line_connect
