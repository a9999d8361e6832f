#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "framework/types/Position.h"
#include "games/grid_puzzles/model/PlayTypes.h"

namespace mirvel::grid_puzzles {

// x is the column from the left, y the row from the bottom.
using Cell = Position2<int>;
using Cells = std::vector<Cell>;

struct FoldingBlocksGuideData {
    int guideColor = 0;
    Direction guideDirection = Direction::NONE;
};

// A stage of the folding game. A cell exists where some colour has a start or a tip cell; the rest are holes.
struct FoldingBlocksLevelData {
    static constexpr int MAX_COLORS = 8;

    // A cell listed twice takes the later entry, every tip cell coming after every start cell: so a start cell that
    // is a tip cell too starts empty. Refuses what cannot be played: cells outside the board, a colour without start
    // cells or left without a block by such entries, and a tutorial that asks for a fold which the rules refuse.
    static Result<FoldingBlocksLevelData> Parse(std::string_view text);
    std::string ToJson() const;

    int colorCount() const { return static_cast<int>(lstStartGrids.size()); }

    int width = 0;
    int height = 0;
    std::vector<Cells> lstStartGrids; // By colour.
    std::vector<Cells> lstTipGrids;   // By colour: the further cells that it covers in the solution.
    std::vector<FoldingBlocksGuideData> lstGuideData;
};

// For stages written in code. Rows run from the top: 'A' is a start cell of colour 0, 'a' one of its tip cells,
// and '.' a hole.
FoldingBlocksLevelData SketchLevel(const std::vector<std::string>& rows);

} // namespace mirvel::grid_puzzles
