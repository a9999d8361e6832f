#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Result.h"
#include "games/grid_puzzles/model/shikaku/ShikakuLinks.h"

namespace mirvel::grid_puzzles {

using LinkMatrix = std::vector<std::vector<int>>; // [line][column]

// A line, one cell wide, whose turns a region may have to follow.
struct ShikakuShapeData {
    // Refuses a shape without an end, and a link that the next cell does not return.
    static Result<std::vector<ShikakuShapeData>> ParseList(std::string_view text);

    int width = 0;
    int height = 0;
    LinkMatrix lstGridData;     // Each cell's four straight links; 0 where the line does not run.
    LinkMatrix lstGridLinkFlag; // The same as ShikakuShapeGridFlag, with the target's mark.
};

enum class ShikakuTargetGridType { SPECIFIED_NUMBER, FULL_RECT_RANGE, LINE_SPECIFIED_SHAPE };

struct ShikakuTargetGridData {
    ShikakuTargetGridType type = ShikakuTargetGridType::SPECIFIED_NUMBER;
    ShikakuGridPosition gridPos;
    int number = 0;
    int shapeIndex = 0;
    std::optional<ShikakuGridPosition> targetGridPos; // The cell of the shape that the target must be.
    ShikakuPositions lstTipGrid;                      // Its region in the solution, with the target's own cell.
};

struct ShikakuLevelData {
    // Refuses cells outside the board, solutions that overlap or leave out their target, and unknown shapes.
    static Result<ShikakuLevelData> Parse(std::string_view text, const std::vector<ShikakuShapeData>& shapes);

    int width = 0;
    int height = 0;
    std::vector<ShikakuTargetGridData> lstTargetGrid; // By colour.
    std::vector<ShikakuPositions> lstGuideData;
};

} // namespace mirvel::grid_puzzles
