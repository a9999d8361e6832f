/*
 * Holds a level while it is painted and turns it into a finished one on request. The brush decides
 * whether a touch makes a hole, sets a mark or paints; painting also starts a stroke, which
 * OnGridOver continues until the touch ends. Paint lives in the points and paths, so the record's
 * own cell list goes stale while drawing, and CreateLevelData writes it anew. A cell is never both
 * painted and a hole.
 */
#include "games/colorfill/model/editor/LevelSketch.h"

#include <stdexcept>

namespace mirvel::colorfill {
namespace {

const OrderedMap<BrushState, ArrowType> ARROW_BRUSHES{
    {BrushState::SET_ARROW_UP, ArrowType::UP},           {BrushState::SET_ARROW_DOWN, ArrowType::DOWN},
    {BrushState::SET_ARROW_LEFT, ArrowType::LEFT},       {BrushState::SET_ARROW_RIGHT, ArrowType::RIGHT},
    {BrushState::SET_DOWN_LEFT, ArrowType::DOWN_LEFT},   {BrushState::SET_DOWN_RIGHT, ArrowType::DOWN_RIGHT},
    {BrushState::SET_LEFT_DOWN, ArrowType::LEFT_DOWN},   {BrushState::SET_LEFT_UP, ArrowType::LEFT_UP},
    {BrushState::SET_RIGHT_DOWN, ArrowType::RIGHT_DOWN}, {BrushState::SET_RIGHT_UP, ArrowType::RIGHT_UP},
    {BrushState::SET_UP_LEFT, ArrowType::UP_LEFT},       {BrushState::SET_UP_RIGHT, ArrowType::UP_RIGHT},
};

// Counts the links back to the start, so the third cell of a path gets 2. A hole has no links and
// gets 0, the position that holes share.
int PositionOnPath(const PointStruct& point) {
    int position = 0;
    for (const PointStruct* before = point.lastPoint; before; before = before->lastPoint)
        ++position;
    return position;
}

} // namespace

void LevelSketch::CreateNewLevelData(int level, int stage, int columns, int rows) {
    Load({.level = level, .stage = stage, .maxCol = columns, .maxRow = rows});
}

void LevelSketch::Load(const LevelData& data) {
    if (const Result<> built = CreatePointList(data, _lstGridPoint, _lstColorPoint); !built)
        throw std::invalid_argument("@LevelSketch unchecked level: " + built.error());
    // Holes are tracked in lstUnusePoint instead, so _lstColorPoint keeps only real colours.
    _lstColorPoint.Erase(ColorType::NONE);
    _isDrawing = false;

    _levelData = data;
    // The brushes dereference these lists without a check, so an absent one becomes an empty one
    // here.
    _levelData.lstKeys = ItemsOf(data.lstKeys);
    _levelData.lstLocks = ItemsOf(data.lstLocks);
    _levelData.lstArrowList = ItemsOf(data.lstArrowList);
    _levelData.lstLimitNumList = ItemsOf(data.lstLimitNumList);
    // The holes are collected from the cells; a list that came with the data is dropped.
    _levelData.lstUnusePoint.emplace();
    for (const Grid& grid : data.lstGridData) {
        if (grid.colorType == ColorType::NONE)
            _levelData.lstUnusePoint->push_back(grid.idx);
    }
}

void LevelSketch::SelectBrush(BrushState brush, ColorType colour) {
    _brushState = brush;
    _selectColorType = colour;
    _isDrawing = false;
}

// A mark brush has no colour, so on a hole it works as the eraser.
void LevelSketch::OnGridTouchBegin(int index) {
    if (_brushState == BrushState::SET_UN_USE)
        return SetUnUse(index);
    // Holes and marks return before a stroke begins, so dragging does not spread them.
    if (_brushState != BrushState::DRAW && !IsLock(index))
        return SetMark(index);
    Draw(index);
    _isDrawing = true;
}

void LevelSketch::OnGridOver(int index) {
    if (_isDrawing)
        Draw(index);
}

void LevelSketch::Draw(int index) {
    PointStruct& point = _lstGridPoint.at(index);
    // Clearing comes first, even for the same colour. If red runs through A, B, C and D, touching
    // B with red removes D, C and B and appends B again, leaving A and B. With blue, red keeps A
    // and B joins the blue path. C and D end up empty either way.
    ClearColorPoint(point);
    if (_selectColorType != ColorType::NONE)
        AppendToPath(_lstColorPoint[_selectColorType], point, _selectColorType);
    // This also runs for the eraser, which is how a hole becomes an empty cell again.
    std::erase(*_levelData.lstUnusePoint, index);
}

void LevelSketch::ClearColorPoint(PointStruct& point) {
    const ColorType colour = point.colorType;
    // For an unpainted point this creates an empty NONE path; the loop then does nothing and the
    // entry is erased below.
    PointPath& path = _lstColorPoint[colour];
    // A path can shrink only from its end, so the cells after this one go first. The loop stops
    // once the point itself has lost its colour.
    while (point.IsPainted())
        RemoveLastOfPath(path);
    if (path.empty())
        _lstColorPoint.Erase(colour);
}

void LevelSketch::SetUnUse(int index) {
    ClearColorPoint(_lstGridPoint.at(index));
    // Keeps the cell from being listed twice when a hole is touched again.
    if (!IsLock(index))
        _levelData.lstUnusePoint->push_back(index);
}

// DRAW and SET_UN_USE never get here, and each brush without a branch of its own has an entry in
// ARROW_BRUSHES. A new mark brush needs one or the other, or the lookup dereferences null.
void LevelSketch::SetMark(int index) {
    if (_brushState == BrushState::SET_KEY)
        ToggleMark(_levelData.lstKeys, index);
    else if (_brushState == BrushState::SET_LOCK)
        ToggleMark(_levelData.lstLocks, index);
    else if (_brushState == BrushState::SET_LIMIT_NUM)
        ToggleMark(_levelData.lstLimitNumList, index);
    else
        SetArrow(index, *ARROW_BRUSHES.Find(_brushState));
}

void LevelSketch::ToggleMark(OptionalList<int>& cells, int index) {
    // Asked before the marks are removed, so a second touch with the same brush takes the mark
    // away. Touching a key with the lock brush leaves only the lock.
    const bool hadIt = Lists(cells, index);
    RemoveMarks(index);
    if (!hadIt)
        cells->push_back(index);
}

void LevelSketch::SetArrow(int index, ArrowType type) {
    const Arrow* old = GetArrow(index);
    // Settled before RemoveMarks, which erases from the list that `old` points into.
    const bool hadIt = old && old->dir == type;
    RemoveMarks(index);
    if (!hadIt)
        _levelData.lstArrowList->push_back({index, type});
}

void LevelSketch::RemoveMarks(int index) {
    for (auto* cells : {&_levelData.lstKeys, &_levelData.lstLocks, &_levelData.lstLimitNumList})
        std::erase(**cells, index);
    std::erase_if(*_levelData.lstArrowList, [index](const Arrow& arrow) { return arrow.idx == index; });
}

const Arrow* LevelSketch::GetArrow(int index) const {
    const auto arrow = std::ranges::find(*_levelData.lstArrowList, index, &Arrow::idx);
    return arrow == _levelData.lstArrowList->end() ? nullptr : &*arrow;
}

Result<LevelData> LevelSketch::CreateLevelData() const {
    // Before the first Load the record is numbered 0_0 and has no board.
    if (_levelData.level < 1 || _levelData.stage < 1)
        return Fail("关卡编号{}-{}无效，请先读取或新建关卡", _levelData.level, _levelData.stage);
    if (_levelData.cellCount() == 0)
        return Fail("关卡没有格子");
    // Paths may jump while being drawn, since Draw appends whatever cell is touched; a break is
    // refused only here.
    for (const auto& [colour, path] : _lstColorPoint) {
        if (!IsUnbroken(path))
            return Fail("颜色格子不连续");
    }
    LevelData data = _levelData;
    // The cells are listed afresh in cell order with their present colours and positions. The
    // sketch itself stays unchanged, so painting can go on after a save.
    data.lstGridData.clear();
    for (const PointStruct& point : _lstGridPoint) {
        // A cell that is neither painted nor a hole is unfinished.
        if (!point.IsPainted() && !IsLock(point.idx))
            return Fail("有格子颜色为空");
        data.lstGridData.push_back({point.idx, point.colorType, PositionOnPath(point)});
    }
    return data;
}

} // namespace mirvel::colorfill
