/*
 * Adds keys and locks, arrows, limit numbers, a guide colour and whole-colour hints to the shared
 * path rules. The constructor derives the tip order and the arrow lookup from the level data, so
 * both are ready before the first move. The shared code asks Admits before it paints a cell, which
 * puts a finger's move and a hint's replay under the same tests. A hint wipes the board and
 * replays colours from the tip order, as many as the model's tipStep calls for. Colours that stop
 * short wait in a queue and are tried again once the order is used up.
 */
#include "games/colorfill/model/rules/ColorFillTool.h"

#include "games/colorfill/model/ArrowSides.h"

namespace mirvel::colorfill {

ColorFillTool::ColorFillTool(ColorFillModel& model) : PathTool(model), _colorFillModel(model) {
    SetColorTipOrder();
    SetArrowTip();
}

// Whoever opens the locks goes before whoever needs them open.
void ColorFillTool::SetColorTipOrder() {
    _colorFillModel.lstTipOrder.clear();
    // The four tests exclude each other and leave no case out, so a colour is listed exactly once.
    // With keys on red and blue and locks on blue and green, the order is red, blue, green, then
    // the colours with neither.
    for (const auto isNext : {&ColorFillTool::IsOnlyKeyList, &ColorFillTool::IsKeyAndLockList,
                              &ColorFillTool::IsOnlyLockList, &ColorFillTool::IsPlainList}) {
        for (const auto& [colour, path] : _colorFillModel.lstColorPointTip) {
            if (colour != ColorType::NONE && (this->*isNext)(colour))
                _colorFillModel.lstTipOrder.push_back(colour);
        }
    }
}

// Looks at the colour's solution path, not at what the player has drawn.
bool ColorFillTool::HasKey(ColorType colour) const {
    return std::ranges::any_of(_colorFillModel.lstColorPointTip[colour],
                               [this](const PointStruct* point) { return _colorFillModel.IsKeyGrid(point->idx); });
}

bool ColorFillTool::HasLock(ColorType colour) const {
    return std::ranges::any_of(_colorFillModel.lstColorPointTip[colour],
                               [this](const PointStruct* point) { return _colorFillModel.IsLockGrid(point->idx); });
}

void ColorFillTool::SetArrowTip() {
    _colorFillModel.lstArrow.clear();
    for (const Arrow& arrow : ItemsOf(_colorFillModel.levelData.lstArrowList))
        _colorFillModel.lstArrow[arrow.idx] = arrow;
}

int ColorFillTool::GetGridLimitNum(int index) const {
    if (!_colorFillModel.levelData.IsCell(index))
        return 0;
    int following = 0;
    // Walks the solution's links, not the drawn ones: the third of five cells gives 2, the last
    // one 0.
    for (const PointStruct* next = _colorFillModel.lstGridPointTip[index].nextPoint; next; next = next->nextPoint)
        ++following;
    return following;
}

bool ColorFillTool::CanPickUp(const PointStruct& point) const {
    return point.IsPainted() && (!_guideColor || point.colorType == _guideColor);
}

bool ColorFillTool::Admits(const PointStruct& selected, const PointStruct& point) const {
    // Under a guide the cell must have the selected colour in the solution, though it need not be
    // the next one on the path.
    if (_guideColor && selected.colorType != _colorFillModel.lstGridPointTip[point.idx].colorType)
        return false;
    if (_colorFillModel.IsLockGrid(point.idx) && !_colorFillModel.IsOpenLock())
        return false;
    return IsArrowRight(selected, point) && IsLimitNumRight(selected.colorType, point);
}

// From one arrow onto another, only the way out is tested.
bool ColorFillTool::IsArrowRight(const PointStruct& lastPoint, const PointStruct& nextPoint) const {
    if (IsArrowGrid(lastPoint.idx))
        return IsRightNextDirection(lastPoint, nextPoint);
    return !IsArrowGrid(nextPoint.idx) || IsRightLastDirection(lastPoint, nextPoint);
}

bool ColorFillTool::IsRightNextDirection(const PointStruct& lastPoint, const PointStruct& nextPoint) const {
    // GetArrow is null for a cell without an arrow, so IsArrowRight has to test the cell before it
    // calls this.
    const std::optional<Side> exit = ArrowSides::Of(GetArrow(lastPoint.idx)->dir).exit;
    return !exit || lastPoint.HasOnSide(*exit, nextPoint);
}

bool ColorFillTool::IsRightLastDirection(const PointStruct& lastPoint, const PointStruct& nextPoint) const {
    const std::optional<Side> entry = ArrowSides::Of(GetArrow(nextPoint.idx)->dir).entry;
    return !entry || nextPoint.HasOnSide(*entry, lastPoint);
}

bool ColorFillTool::IsLimitNumRight(ColorType colour, const PointStruct& point) const {
    // The added 1 stands for the cell itself, which is still unpainted when this is asked. A limit
    // cell with two followers needs a remaining length of 3.
    return !IsLimitNumGrid(point.idx) || _colorFillModel.GetColorRemainLength(colour) == GetGridLimitNum(point.idx) + 1;
}

const ColorFillGuideStruct* ColorFillTool::CheckGuide() {
    // The result points into levelData, so it is valid only while that list is left alone.
    for (const ColorFillGuideStruct& step : ItemsOf(_colorFillModel.levelData.lstGuide)) {
        if (!_colorFillModel.IsColorComplete(step.guideColor)) {
            _guideColor = step.guideColor;
            return &step;
        }
    }
    return nullptr;
}

bool ColorFillTool::OnClickHint() {
    if (_colorFillModel.IsCompleteLevel())
        return false;
    ClearAllColor();
    // tipStep grows only after a full replay: the first hint handles position 0, the next one 0
    // and 1. Without a colour left it stays, yet the click still returns true because the board
    // was wiped.
    if (SetTipGrid())
        ++_colorFillModel.tipStep;
    return true;
}

bool ColorFillTool::SetTipGrid() {
    for (int position = 0; position <= _colorFillModel.tipStep; ++position) {
        const std::optional<ColorType> colour = TakeTipColor(position);
        if (!colour)
            return false;
        const int length = _colorFillModel.GetColorInitLength(*colour);
        if (length < 2)
            break;
        FollowSolution(*colour, length - 1);
        // A later colour may open the lock that stopped this one, so it is queued. The queue
        // outlives a single hint, hence the test against a second entry.
        if (!_colorFillModel.IsColorComplete(*colour) && std::ranges::count(_waitContinueHintColor, *colour) == 0)
            _waitContinueHintColor.push_back(*colour);
    }
    return true;
}

std::optional<ColorType> ColorFillTool::TakeTipColor(int position) {
    if (position < std::ssize(_colorFillModel.lstTipOrder))
        return _colorFillModel.lstTipOrder[position];
    // Past the end of the order the position no longer matters: the colour that has waited longest
    // is removed, and SetTipGrid puts it back at the end if it stops short again.
    if (_waitContinueHintColor.empty())
        return std::nullopt;
    const ColorType colour = _waitContinueHintColor.front();
    _waitContinueHintColor.erase(_waitContinueHintColor.begin());
    return colour;
}

void ColorFillTool::Reset() {
    PathTool::Reset();
    ClearWaitHintList();
    _colorFillModel.tipStep = 0;
}

} // namespace mirvel::colorfill
