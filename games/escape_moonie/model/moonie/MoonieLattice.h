#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace mirvel::moonie {

// A stage may hold any other code too: such a cell is neither drawn nor entered.
enum class LatticeType { NO_WALK = 1, CAN_WALK = 2, PLAYER_POS = 9 };

// NONE stands for a hint's replay, which takes many directions.
enum class MoveDirection { NONE, UP, DOWN, RIGHT, LEFT };

// In the order in which searches try them.
inline constexpr std::array DIRECTIONS{MoveDirection::DOWN, MoveDirection::UP, MoveDirection::RIGHT,
                                       MoveDirection::LEFT};

// The slides that the first stages teach, and that solve them.
inline constexpr std::array GUIDED_SLIDES{MoveDirection::RIGHT, MoveDirection::UP, MoveDirection::LEFT,
                                          MoveDirection::DOWN};
inline constexpr int GUIDED_STAGES = 2;

// Cells are (column, row) from the top-left corner.
using CellPath = std::vector<IVec2>;

IVec2 StepOf(MoveDirection direction);
// NONE unless the cells are neighbours.
MoveDirection DirectionBetween(IVec2 from, IVec2 to);

// The walls and the floor of a stage, and how a figure slides over them.
class MoonieLattice {
public:
    MoonieLattice() = default;
    // All wall.
    explicit MoonieLattice(IVec2 size) : _size(size), _codes(size.x * size.y, LatticeType::NO_WALK) {}

    IVec2 size() const { return _size; }
    size_t cellCount() const { return _codes.size(); }
    size_t IndexOf(IVec2 cell) const { return cell.y * _size.x + cell.x; }
    LatticeType At(IVec2 cell) const { return _codes[IndexOf(cell)]; }
    void Set(IVec2 cell, LatticeType type) { _codes[IndexOf(cell)] = type; }

    // Within the outer ring.
    bool IsInner(IVec2 cell) const { return cell.x > 0 && cell.y > 0 && cell.x < _size.x - 1 && cell.y < _size.y - 1; }
    bool IsFloor(IVec2 cell) const {
        return IsInner(cell) && (At(cell) == LatticeType::CAN_WALK || At(cell) == LatticeType::PLAYER_POS);
    }

    // These three go column by column, each from the top. The start counts as floor.
    CellPath Cells() const;
    CellPath CellsOf(LatticeType type) const;
    CellPath FloorCells() const;

    IVec2 StopOf(IVec2 from, MoveDirection direction) const;
    // Every cell of a slide, `from` first.
    CellPath Slide(IVec2 from, MoveDirection direction) const;

private:
    IVec2 _size{0, 0};
    std::vector<LatticeType> _codes;
};

} // namespace mirvel::moonie
