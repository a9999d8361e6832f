/*
 * Keeps the drawn lines of a stage: StartLink picks a colour, OnLink follows the finger and
 * EndLink settles the result. During a drag the lines that are crossed stay stored whole, and
 * GetTailIndex works out how much of each still shows, so drawing back brings them back; EndLink
 * then cuts them for good. A bridge has two layers, and lines meet there only on the same one.
 * Lines given by a tip are fixed: they cannot be picked, cut or reset.
 */
#include "games/line_connect/model/flow/FlowRules.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "games/line_connect/model/flow/FlowRouter.h"

namespace mirvel::line_connect {
namespace {

std::optional<int> PositionOf(const FlowPath& path, int gridIndex) {
    const auto found = std::ranges::find(path, gridIndex);
    return found == path.end() ? std::nullopt : std::optional<int>(found - path.begin());
}

int LastPosition(const FlowPath& path) {
    return static_cast<int>(path.size()) - 1;
}

} // namespace

// Members are initialised in the order of their declaration, so _board must be declared before the
// two that are built from it.
FlowRules::FlowRules(FlowLevelData levelData)
    : _board(std::move(levelData)),
      _canLinkGridCount(_board.GetCanLinkGridCount()),
      _lstLinkedGridList(_board.colorCount()) {}

bool FlowRules::IsTipLinked(int colorIndex) const {
    return std::ranges::count(_lstTipLinked, colorIndex) > 0;
}

bool FlowRules::IsLinkComplete(int colorIndex) const {
    return !path(colorIndex).empty() && path(colorIndex).back() == GetFarEnd(colorIndex);
}

int FlowRules::GetNotLinkCompleteColor() const {
    for (int color = 0; color < _board.colorCount(); ++color) {
        if (!IsLinkComplete(color))
            return color;
    }
    return NO_COLOR;
}

// The last position that still shows, or -1 for an empty path. If the drawn line takes 12 from 10,
// 11, 12, 13, the answer is 1, and 10, 11 stay.
int FlowRules::GetTailIndex(int colorIndex) const {
    const FlowPath& own = path(colorIndex);
    if (_selectColorIndex == NO_COLOR || _selectColorIndex == colorIndex)
        return LastPosition(own);

    const FlowPath& drawn = path(_selectColorIndex);
    for (int position = 0; position <= LastPosition(own); ++position) {
        const std::optional<int> meeting = PositionOf(drawn, own[position]);
        if (meeting && IsOnDeck(own, position) == IsOnDeck(drawn, *meeting))
            return position - 1;
    }
    return LastPosition(own);
}

int FlowRules::IsLineCut(int colorIndex) const {
    const int tailIndex = GetTailIndex(colorIndex);
    return tailIndex < LastPosition(path(colorIndex)) ? tailIndex : NOT_CUT;
}

bool FlowRules::IsOnDeck(const FlowPath& path, int position) const {
    // A line that enters a bridge along its row is on the deck; one that enters along the column
    // passes below.
    return position > 0 && _board.IsBridge(path[position]) && _board.IsSameLine(path[position - 1], path[position]);
}

// Stored lengths include what a running drag hides, so the sum is meaningful only after EndLink.
// No test for each colour is needed: a dot lets in only its own colour, so on a full board every
// line holds both its dots.
bool FlowRules::CheckComplete() const {
    int linkedCount = 0;
    for (const FlowPath& linked : _lstLinkedGridList)
        linkedCount += static_cast<int>(linked.size());
    return linkedCount >= _canLinkGridCount;
}

bool FlowRules::StartLink(int selectGridIndex) {
    _isUndidInCurrLink = false;
    // The deck lies on top, so its line is picked before the one below.
    int color = GetLayerColor(selectGridIndex, true);
    if (color == NO_COLOR)
        color = GetLayerColor(selectGridIndex, false);
    if (color == NO_COLOR || IsTipLinked(color))
        return false;

    _selectColorIndex = color;
    // A cell further along a line cuts the line back to it; either end dot starts the line anew
    // from there.
    if (_board.GetDotColor(selectGridIndex) != color)
        return CutBackTo(selectGridIndex);
    if (!selectedPath().empty())
        CountFailedTry();
    selectedPath() = {selectGridIndex};
    return true;
}

bool FlowRules::OnLink(int selectGridIndex) {
    if (CutBackTo(selectGridIndex))
        return true;
    // Taken after cutting back, so that only cells added by this call are searched and an older
    // cut is not reported again.
    const size_t lengthBefore = selectedPath().size();
    if (IsLinkComplete(_selectColorIndex) || !RouteTowards(selectGridIndex))
        return false;

    // The route may run through the far dot on its way to the finger; the line ends at the dot.
    if (const std::optional<int> farEnd = PositionOf(selectedPath(), GetFarEnd(_selectColorIndex)))
        selectedPath().resize(*farEnd + 1);
    if (HasCutOtherLine(lengthBefore))
        onCutOtherLine();
    return true;
}

void FlowRules::EndLink() {
    if (selectedPath().size() > 1)
        SnapToFarEnd();
    // The selection is cleared only after this loop, as GetTailIndex needs it to see the cuts.
    for (int color = 0; color < _board.colorCount(); ++color) {
        const int tailIndex = GetTailIndex(color);
        _lstLinkedGridList[color].resize(tailIndex > 0 ? tailIndex + 1 : 0); // A lone end dot is no path.
    }
    _selectColorIndex = NO_COLOR;
}

void FlowRules::ResetHandle() {
    for (int color = 0; color < _board.colorCount(); ++color) {
        if (!IsTipLinked(color))
            _lstLinkedGridList[color].clear();
    }
}

int FlowRules::TipHandle() {
    const int color = GetNotLinkCompleteColor();
    if (color == NO_COLOR)
        return NO_COLOR;
    const FlowPath& answer = _board.answer(color);
    // The answer is drawn as a player would draw it, so lines in its way are cut. The colour is
    // fixed last, because StartLink refuses fixed ones.
    StartLink(answer.front());
    for (size_t position = 1; position < answer.size(); ++position)
        OnLink(answer[position]);
    EndLink();
    _lstTipLinked.push_back(color);
    return color;
}

// The end dot at which the colour's path, which must not be empty, was not begun.
int FlowRules::GetFarEnd(int colorIndex) const {
    const FlowPath& answer = _board.answer(colorIndex);
    return path(colorIndex).front() == answer.front() ? answer.back() : answer.front();
}

// The colour that shows on one of a cell's two layers. Only bridges use the upper one, their deck.
int FlowRules::GetLayerColor(int gridIndex, bool onDeck) const {
    for (int color = 0; color < _board.colorCount(); ++color) {
        const std::optional<int> position = PositionOf(path(color), gridIndex);
        if (position && IsOnDeck(path(color), *position) == onDeck && *position <= GetTailIndex(color))
            return color;
    }
    return onDeck ? NO_COLOR : _board.GetDotColor(gridIndex);
}

bool FlowRules::GridCanLink(const FlowPath& path, int gridIndex) const {
    const int dotColor = _board.GetDotColor(gridIndex);
    if (!_board.IsNormal(gridIndex) || (dotColor != NO_COLOR && dotColor != _selectColorIndex))
        return false;
    const int tail = path.back();
    const bool onDeck = _board.IsBridge(gridIndex) && _board.IsSameLine(tail, gridIndex);
    // NO_COLOR is not in the list, so a free cell passes. So does the cell of an ordinary line,
    // which is then cut.
    if (IsTipLinked(GetLayerColor(gridIndex, onDeck)))
        return false;
    // A bridge must be left straight ahead. It is not the first cell of a path, so there is a cell
    // before it to compare with.
    return !_board.IsBridge(tail) || _board.IsSameDir(path[path.size() - 2], tail, tail, gridIndex);
}

// False when the cell is not on the selected path.
bool FlowRules::CutBackTo(int gridIndex) {
    const std::optional<int> position = PositionOf(selectedPath(), gridIndex);
    // From 0, 1, 2, 3 the cell 1 leaves 0, 1. On the tail nothing changes and no failed try is
    // counted, yet the answer is true.
    if (position && *position < LastPosition(selectedPath())) {
        CountFailedTry();
        selectedPath().resize(*position + 1);
    }
    return position.has_value();
}

// To the cell or else, nearest to the tail first, to one of its neighbours.
bool FlowRules::RouteTowards(int gridIndex) {
    const int tail = selectedPath().back();
    std::vector<int> candidates = _board.GetAroundGridList(gridIndex);
    std::ranges::stable_sort(candidates, {}, [&](int grid) { return _board.GetDistance(grid, tail); });
    candidates.insert(candidates.begin(), gridIndex);

    const CanLink canLink = [this](const FlowPath& route, int grid) { return GridCanLink(route, grid); };
    for (const int candidate : candidates) {
        // A tail beside the cell has distance 0 and sorts ahead of the other neighbours, so a
        // refused cell next to it ends the search instead of sending the line round to its other
        // side.
        if (candidate == tail)
            return false;
        if (AStarAutoLink(_board, selectedPath(), candidate, canLink))
            return true;
    }
    return false;
}

// Whether the selected path, from a position on, holds the cell at which another one breaks off.
bool FlowRules::HasCutOtherLine(size_t fromPosition) const {
    const FlowPath& drawn = path(_selectColorIndex);
    for (int color = 0; color < _board.colorCount(); ++color) {
        const int tailIndex = IsLineCut(color);
        if (tailIndex != NOT_CUT && std::count(drawn.begin() + fromPosition, drawn.end(), path(color)[tailIndex + 1]))
            return true;
    }
    return false;
}

void FlowRules::SnapToFarEnd() {
    const int farEnd = GetFarEnd(_selectColorIndex);
    // A finished line gains nothing here, since no cell is its own neighbour.
    if (_board.IsAround(selectedPath().back(), farEnd) && GridCanLink(selectedPath(), farEnd))
        selectedPath().push_back(farEnd);
}

// Only the first call after StartLink reports, so one drag counts as one failed try at most,
// however often the line is drawn back.
void FlowRules::CountFailedTry() {
    if (!std::exchange(_isUndidInCurrLink, true))
        onFailedTry();
}

} // namespace mirvel::line_connect
