/*
 * Answers questions about a stage's cells from the stored record alone, without regard to drawn
 * lines. Cells travel as numbers and become column and line where their place matters;
 * GetGridIndex turns them back and refuses what is off the board. Neighbours come from step
 * tables, one for squares and two for hexagons.
 */
#include "games/line_connect/model/flow/FlowBoard.h"

#include <algorithm>
#include <span>

#include "engine/core/Enum.h"

namespace mirvel::line_connect {
namespace {

constexpr float RECT_STEP_DEGREES = 90;
constexpr float HEXES_STEP_DEGREES = 60;

const IVec2 RECT_STEPS[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
// An even column sits lower, so it touches the columns beside it on its own line and the next; an
// odd one, on its own line and the one before.
const IVec2 EVEN_COLUMN_STEPS[] = {{-1, 0}, {1, 0}, {-1, 1}, {1, 1}, {0, 1}, {0, -1}};
const IVec2 ODD_COLUMN_STEPS[] = {{-1, 0}, {1, 0}, {-1, -1}, {1, -1}, {0, 1}, {0, -1}};

FlowRectDirection RectDirection(IVec2 step) {
    using enum FlowRectDirection;
    if (step.x == 0)
        return step.y < 0 ? UP : DOWN;
    return step.x < 0 ? LEFT : RIGHT;
}

} // namespace

int FlowBoard::GetGridIndex(int column, int line) const {
    const bool isOnBoard = column >= 0 && line >= 0 && column < _levelData.width && line < _levelData.height;
    return isOnBoard ? line * _levelData.width + column : NO_GRID;
}

int FlowBoard::GetDistance(int grid1, int grid2) const {
    const IVec2 apart = glm::abs(GetColumnAndLine(grid1) - GetColumnAndLine(grid2));
    return apart.x + apart.y;
}

bool FlowBoard::IsNormal(int gridIndex) const {
    return gridIndex >= 0 && gridIndex < gridCount() && _levelData.lstGridData[gridIndex] == FlowGridState::Normal;
}

bool FlowBoard::IsBridge(int gridIndex) const {
    return std::ranges::count(_levelData.lstBridgeIndex, gridIndex) > 0;
}

int FlowBoard::GetDotColor(int gridIndex) const {
    // Needs answers that are not empty; CheckPath refuses those with fewer than two cells.
    for (int color = 0; color < colorCount(); ++color) {
        if (answer(color).front() == gridIndex || answer(color).back() == gridIndex)
            return color;
    }
    return NO_COLOR;
}

int FlowBoard::GetCanLinkGridCount() const {
    int count = 0;
    // A bridge is a normal cell too and adds 1 + 1: a 5 x 5 board with 2 bridges and no holes
    // gives 27.
    for (int grid = 0; grid < gridCount(); ++grid)
        count += IsNormal(grid) + IsBridge(grid);
    return count;
}

std::vector<int> FlowBoard::GetAroundGridList(int currGridIndex) const {
    const IVec2 place = GetColumnAndLine(currGridIndex);
    std::span<const IVec2> steps = RECT_STEPS;
    if (isHexes())
        steps = place.x % 2 == 0 ? EVEN_COLUMN_STEPS : ODD_COLUMN_STEPS;

    std::vector<int> around;
    for (const IVec2 step : steps) {
        if (const int grid = GetGridIndex(place.x + step.x, place.y + step.y); grid != NO_GRID)
            around.push_back(grid);
    }
    return around;
}

bool FlowBoard::IsAround(int grid1, int grid2) const {
    return std::ranges::count(GetAroundGridList(grid1), grid2) > 0;
}

bool FlowBoard::IsSameDir(int line1Grid1, int line1Grid2, int line2Grid1, int line2Grid2) const {
    const IVec2 step1 = GetColumnAndLine(line1Grid2) - GetColumnAndLine(line1Grid1);
    const IVec2 step2 = GetColumnAndLine(line2Grid2) - GetColumnAndLine(line2Grid1);
    return !isHexes() && ((step1.x == 0 && step2.x == 0) || (step1.y == 0 && step2.y == 0));
}

float FlowBoard::GetRotation(int fromGrid, int toGrid) const {
    const IVec2 start = GetColumnAndLine(fromGrid);
    const IVec2 end = GetColumnAndLine(toGrid);
    // The enum values count the steps clockwise from up, so RIGHT, 1, gives 90 degrees and
    // LEFT_UP, 5, gives 300.
    return isHexes() ? ToInt(GetDirection(start, end)) * HEXES_STEP_DEGREES
                     : ToInt(RectDirection(end - start)) * RECT_STEP_DEGREES;
}

FlowHexesDirection FlowBoard::GetDirection(IVec2 start, IVec2 end) {
    using enum FlowHexesDirection;
    const IVec2 step = end - start;
    if (step.x == 0)
        return step.y == 1 ? DOWN : UP;

    // From (2, 3) to (3, 3) the step is (1, 0), and from (1, 1) to (2, 0) it is (1, -1); both are
    // RIGHT_UP.
    const int upperStep = start.x % 2 == 0 ? 0 : -1;
    if (std::abs(step.x) == 1 && step.y == upperStep)
        return step.x < 0 ? LEFT_UP : RIGHT_UP;
    if (std::abs(step.x) == 1 && step.y == upperStep + 1)
        return step.x < 0 ? LEFT_DOWN : RIGHT_DOWN;
    // Cells that are not neighbours end up here as well.
    return UP;
}

} // namespace mirvel::line_connect
