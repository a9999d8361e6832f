#include "games/colorfill/model/rules/ColorFillTool.h"

#include "games/colorfill/model/ArrowSides.h"

namespace mirvel::colorfill {
namespace {

// The order of hints: whoever opens the locks goes before whoever needs them open.
enum class LockRole { ONLY_KEY, KEY_AND_LOCK, ONLY_LOCK, NEITHER };

LockRole RoleOf(const PathModel& model, const PointPath& path) {
    const bool hasKey = std::ranges::any_of(path, [&](const auto* point) { return model.IsKeyGrid(point->idx); });
    const bool hasLock = std::ranges::any_of(path, [&](const auto* point) { return model.IsLockGrid(point->idx); });
    if (hasKey)
        return hasLock ? LockRole::KEY_AND_LOCK : LockRole::ONLY_KEY;
    return hasLock ? LockRole::ONLY_LOCK : LockRole::NEITHER;
}

} // namespace

ColorFillTool::ColorFillTool(ColorFillModel& model) : PathTool(model), _colorFillModel(model) {
    SetColorTipOrder();
    SetArrowTip();
}

void ColorFillTool::SetColorTipOrder() {
    _colorFillModel.lstTipOrder.clear();
    for (const LockRole role : EnumValues<LockRole>()) {
        for (const auto& [colour, path] : _colorFillModel.lstColorPointTip) {
            if (colour != ColorType::NONE && RoleOf(_colorFillModel, path) == role)
                _colorFillModel.lstTipOrder.push_back(colour);
        }
    }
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
    for (const PointStruct* next = _colorFillModel.lstGridPointTip[index].nextPoint; next; next = next->nextPoint)
        ++following;
    return following;
}

bool ColorFillTool::CanPickUp(const PointStruct& point) const {
    return point.IsPainted() && (!_guideColor || point.colorType == _guideColor);
}

bool ColorFillTool::Admits(const PointStruct& selected, const PointStruct& point) const {
    if (_guideColor && selected.colorType != _colorFillModel.lstGridPointTip[point.idx].colorType)
        return false;
    if (_colorFillModel.IsLockGrid(point.idx) && !_colorFillModel.IsOpenLock())
        return false;
    return IsArrowRight(selected, point) && IsLimitNumRight(selected.colorType, point);
}

// From one arrow onto another, only the way out is tested.
bool ColorFillTool::IsArrowRight(const PointStruct& lastPoint, const PointStruct& nextPoint) const {
    if (const Arrow* arrow = GetArrow(lastPoint.idx)) {
        const std::optional<Side> exit = ArrowSides::Of(arrow->dir).exit;
        return !exit || lastPoint.HasOnSide(*exit, nextPoint);
    }
    const Arrow* arrow = GetArrow(nextPoint.idx);
    const std::optional<Side> entry = arrow ? ArrowSides::Of(arrow->dir).entry : std::nullopt;
    return !entry || nextPoint.HasOnSide(*entry, lastPoint);
}

bool ColorFillTool::IsLimitNumRight(ColorType colour, const PointStruct& point) const {
    return !IsLimitNumGrid(point.idx) || _colorFillModel.GetColorRemainLength(colour) == GetGridLimitNum(point.idx) + 1;
}

const ColorFillGuideStruct* ColorFillTool::CheckGuide() {
    for (const ColorFillGuideStruct& step : ItemsOf(_colorFillModel.levelData.lstGuide)) {
        if (!_colorFillModel.IsColorComplete(step.guideColor)) {
            _guideColor = step.guideColor;
            return &step;
        }
    }
    return nullptr;
}

bool ColorFillTool::ShowHint() {
    if (_colorFillModel.IsCompleteLevel())
        return false;
    ClearAllColor();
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
        if (!_colorFillModel.IsColorComplete(*colour) && std::ranges::count(_waitContinueHintColor, *colour) == 0)
            _waitContinueHintColor.push_back(*colour);
    }
    return true;
}

std::optional<ColorType> ColorFillTool::TakeTipColor(int position) {
    if (position < std::ssize(_colorFillModel.lstTipOrder))
        return _colorFillModel.lstTipOrder[position];
    if (_waitContinueHintColor.empty())
        return std::nullopt;
    const ColorType colour = _waitContinueHintColor.front();
    _waitContinueHintColor.erase(_waitContinueHintColor.begin());
    return colour;
}

void ColorFillTool::Reset() {
    PathTool::Reset();
    _waitContinueHintColor.clear();
    _colorFillModel.tipStep = 0;
}

} // namespace mirvel::colorfill
