#pragma once

#include "games/colorfill/model/PointStruct.h"

namespace mirvel::colorfill {

enum class BrushState {
    DRAW,
    SET_UN_USE, // Makes holes.
    SET_LOCK,
    SET_KEY,
    SET_ARROW_UP,
    SET_ARROW_DOWN,
    SET_ARROW_LEFT,
    SET_ARROW_RIGHT,
    SET_LIMIT_NUM,
    SET_DOWN_LEFT,
    SET_DOWN_RIGHT,
    SET_LEFT_DOWN,
    SET_LEFT_UP,
    SET_RIGHT_DOWN,
    SET_RIGHT_UP,
    SET_UP_LEFT,
    SET_UP_RIGHT,
};

// A level under the designer's brushes. The solution is a painting that may be unsound at any time; only
// CreateLevelData checks it. Holes and marks live in the level's record.
class LevelSketch {
public:
    LevelSketch() { CreateNewLevelData(0, 0, 0, 0); }
    LevelSketch(const LevelSketch&) = delete;
    LevelSketch& operator=(const LevelSketch&) = delete;

    void CreateNewLevelData(int level, int stage, int columns, int rows);
    // Takes a level that ParseLevel has accepted.
    void Load(const LevelData& data);

    // Only DRAW has a colour; NONE erases.
    void SelectBrush(BrushState brush, ColorType colour = ColorType::NONE);
    void OnGridTouchBegin(int index);
    void OnGridOver(int index);
    void OnGridTouchEnd() { _isDrawing = false; }

    // The finished level, or what is wrong with it in the designer's words. A level has a number and cells.
    Result<LevelData> CreateLevelData() const;

    const LevelData& levelData() const { return _levelData; }
    const std::vector<PointStruct>& points() const { return _lstGridPoint; }
    // True for a hole.
    bool IsLock(int index) const { return Lists(_levelData.lstUnusePoint, index); }
    // Null for a cell without one.
    const Arrow* GetArrow(int index) const;

private:
    void Draw(int index);
    void ClearColorPoint(PointStruct& point);
    void SetUnUse(int index);
    void SetMark(int index);
    void ToggleMark(OptionalList<int>& cells, int index);
    void SetArrow(int index, ArrowType type);
    void RemoveMarks(int index);

    LevelData _levelData; // All lists but the guide's exist.
    std::vector<PointStruct> _lstGridPoint;
    ColorPaths _lstColorPoint;
    BrushState _brushState = BrushState::DRAW;
    ColorType _selectColorType = ColorType::NONE;
    bool _isDrawing = false;
};

} // namespace mirvel::colorfill
