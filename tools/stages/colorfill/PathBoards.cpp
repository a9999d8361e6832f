/*
 * Makes the solved boards: scatters holes, looks for one path through the open cells, and turns
 * finished paths into level data. PathAroundHoles makes a single attempt and fails when the holes
 * split the board or the path leaves too much out, so callers draw again. LevelSolvedBy does not
 * look at the scattered holes; it makes a hole of each cell that no path covers.
 */
#include "tools/stages/colorfill/PathBoards.h"

#include <set>

#include "tools/stages/grid/HamiltonPath.h"

namespace mirvel::stages {
namespace {

using colorfill::ColorType;

// Cells that the path misses become holes too.
constexpr int MAX_MISSED_CELLS = 1;
// Four holes get up to 120 draws. When these run out, the board simply has fewer holes.
constexpr int TRIES_PER_HOLE = 30;

// A path steps from one shade of the chequerboard to the other, so the holes take the shades in turn.
// None of them may leave a dead end, which would give the path's end away.
std::vector<bool> ScatterHoles(Grid grid, int holes, Random& random) {
    std::vector<bool> open(grid.size(), true);
    const auto isOpen = [&](int cell) -> bool { return open[cell]; };
    const auto isDeadEnd = [&](int cell) {
        return open[cell] && std::ranges::count_if(grid.Neighbours(cell), isOpen) < 2;
    };
    int placed = 0;
    for (int tries = 0; placed < holes && tries < holes * TRIES_PER_HOLE; ++tries) {
        const int cell = random.Range(0, grid.size());
        const IVec2 position = grid.Position(cell);
        // The first hole goes where x + y is even, the next where it is odd. A 3 by 3 board has
        // five even cells and four odd ones, so one hole evens them out.
        if (!open[cell] || (position.x + position.y) % 2 != placed % 2)
            continue;
        open[cell] = false;
        // Only the new hole's neighbours lose an open neighbour, so only they can have become dead
        // ends. The hole is made first, as the test has to see it, and is undone if it fails.
        if (std::ranges::any_of(grid.Neighbours(cell), isDeadEnd))
            open[cell] = true;
        else
            ++placed;
    }
    return open;
}

// A row or column without a path cell would make the board look smaller than its grid.
bool SpansBoard(Grid grid, const std::vector<int>& path) {
    std::set<int> columns;
    std::set<int> rows;
    for (const int cell : path) {
        columns.insert(grid.Position(cell).x);
        rows.insert(grid.Position(cell).y);
    }
    return std::ssize(columns) == grid.width && std::ssize(rows) == grid.height;
}

} // namespace

Result<std::vector<int>> PathAroundHoles(Grid grid, int holes, Random& random) {
    const std::vector<bool> open = ScatterHoles(grid, holes, random);
    const IsOpen isOpen = [&](int cell) -> bool { return open[cell]; };
    if (!IsConnected(grid, isOpen))
        return Fail("the holes part the board");
    const std::vector<int> path = RandomCoveringPath(grid, isOpen, random);
    // With 22 open cells a path of 21 will do and one of 20 will not.
    if (std::ranges::count(open, true) - std::ssize(path) > MAX_MISSED_CELLS || !SpansBoard(grid, path))
        return Fail("no path covers the board");
    return path;
}

colorfill::LevelData LevelSolvedBy(Grid grid, const std::vector<ColoredPath>& paths) {
    colorfill::LevelData level{.maxCol = grid.width, .maxRow = grid.height};
    for (int cell = 0; cell < grid.size(); ++cell)
        level.lstGridData.push_back({.idx = cell});
    // The paths must not share cells, since a later one would overwrite the earlier one's colour
    // and position.
    for (const auto& [colour, cells] : paths) {
        for (int position = 0; position < std::ssize(cells); ++position)
            level.lstGridData[cells[position]] = {cells[position], colour, position};
    }
    // Set up before the loop, so that the list exists, though empty, when the paths fill the
    // board.
    level.lstUnusePoint.emplace();
    for (const colorfill::Grid& cell : level.lstGridData) {
        if (cell.colorType == ColorType::NONE)
            level.lstUnusePoint->push_back(cell.idx);
    }
    return level;
}

} // namespace mirvel::stages
