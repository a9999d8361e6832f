/*
 * Runs a board on which the colour of each target is spread over cells until its region fits the
 * target. A colour is an index into the target lists, and EMPTY stands for none. Cells of one
 * colour store their links on both sides, and completeness is judged from them, so new colours
 * must be followed by new links, then by the check of the regions concerned, and last by
 * RefreshProgress. FillSelectColor does this around one cell, while Reset and Tip rebuild the
 * links of the whole board.
 */
#include "games/grid_puzzles/model/shikaku/ShikakuGameModel.h"

#include <ranges>
#include <set>

#include "games/grid_puzzles/model/shikaku/LineShape.h"

namespace mirvel::grid_puzzles {
namespace {

constexpr int EMPTY = ShikakuGridModel::EMPTY;

bool IsSingleCell(const ShikakuTargetGridData& target) {
    return target.type == ShikakuTargetGridType::SPECIFIED_NUMBER && target.number == 1;
}

bool IsFullRectangle(const ShikakuPositions& region) {
    const auto [top, bottom] = std::ranges::minmax(region, {}, &ShikakuGridPosition::line);
    const auto [left, right] = std::ranges::minmax(region, {}, &ShikakuGridPosition::column);
    const int lines = bottom.line - top.line + 1;
    const int columns = right.column - left.column + 1;
    // The cells are distinct, so the count alone shows that the bounding box is full: 2 lines by 3
    // columns need 6 cells.
    return lines >= 2 && columns >= 2 && lines * columns == std::ssize(region);
}

} // namespace

ShikakuGameModel& ShikakuGameModel::inst() {
    static ShikakuGameModel model;
    return model;
}

void ShikakuGameModel::Init(StagePlace place) {
    lstGridModel.assign(levelData.height, {});
    for (int line = 0; line < levelData.height; ++line) {
        for (int column = 0; column < levelData.width; ++column)
            lstGridModel[line].push_back({.gridPos = {line, column}});
    }
    lstTargetGrid.clear();
    for (const ShikakuTargetGridData& target : levelData.lstTargetGrid) {
        // Taken before the push below, so it is the index that this target gets.
        const int color = colorCount();
        At(target.gridPos).fillColor = color;
        At(target.gridPos).linkFlag = ShikakuGridLinkFlag::IS_TARGET_GRID;
        for (const ShikakuGridPosition at : target.lstTipGrid)
            At(at).tipColor = color;
        // A region of one cell is complete from the start, since its target already fills it.
        lstTargetGrid.push_back({IsSingleCell(target)});
    }
    currSelectColor = EMPTY;
    isGuideLevel = !levelData.lstGuideData.empty();
    isGridColorTipLevel = place.mode == GameMode::EASY && place.stage <= ShikakuDefine::GRID_COLOR_TIP_LEVEL_COUNT;
    RefreshProgress();
    guideIndex = 0;
}

void ShikakuGameModel::Dispose() {
    lstGridModel.clear();
    lstTargetGrid.clear();
    ModelBase::Dispose();
}

// Drops the cell's own links but leaves those that neighbours hold towards it; the caller has to
// set both right.
void ShikakuGameModel::Paint(ShikakuGridModel& grid, int color, bool isTipFill) {
    grid.fillColor = color;
    grid.linkFlag &= ShikakuGridLinkFlag::IS_TARGET_GRID;
    grid.isTipFill = isTipFill;
}

ShikakuGridModel* ShikakuGameModel::Neighbour(const ShikakuGridModel& grid, const ShikakuLink& link) {
    const ShikakuGridPosition at = link.From(grid.gridPos);
    const bool inside = at.line >= 0 && at.line < levelData.height && at.column >= 0 && at.column < levelData.width;
    return inside ? &At(at) : nullptr;
}

ShikakuPositions ShikakuGameModel::CellsOf(int color) const {
    ShikakuPositions cells;
    for (const ShikakuGridModel& grid : lstGridModel | std::views::join) {
        if (grid.fillColor == color)
            cells.push_back(grid.gridPos);
    }
    return cells;
}

void ShikakuGameModel::FillSelectColor(ShikakuGridModel& gridModel, ShikakuPositions& lstNeedRefreshGrid) {
    lstNeedRefreshGrid.clear();
    const int oldColor = gridModel.fillColor;
    // A target is not painted over, because RegionOf starts from it.
    if (currSelectColor == EMPTY || currSelectColor == oldColor || gridModel.isTarget())
        return;
    Paint(gridModel, currSelectColor, false);

    ShikakuPositions unlinked;
    ShikakuPositions linked{gridModel.gridPos};
    for (const ShikakuLink& link : SHIKAKU_LINKS) {
        ShikakuGridModel* neighbour = Neighbour(gridModel, link);
        // A link back means that the neighbour has the old colour, which this cell has just left.
        // It cannot have the selected colour as well, since the two differ.
        if (neighbour && (neighbour->linkFlag & link.backFlag)) {
            neighbour->linkFlag &= ~link.backFlag;
            unlinked.push_back(neighbour->gridPos);
        } else if (neighbour && neighbour->fillColor == currSelectColor) {
            neighbour->linkFlag |= link.backFlag;
            gridModel.linkFlag |= link.flag;
            linked.push_back(neighbour->gridPos);
        }
    }
    if (oldColor != EMPTY)
        RecheckRegion(oldColor, unlinked, lstNeedRefreshGrid);
    RecheckRegion(currSelectColor, linked, lstNeedRefreshGrid);
    RefreshProgress();
}

// When a region becomes complete or stops being so, all of it changes its look.
void ShikakuGameModel::RecheckRegion(int color, const ShikakuPositions& touched, ShikakuPositions& lstNeedRefreshGrid) {
    const bool complete = CheckFillComplete(color);
    // Stores the new state and compares it with the old one, so onRegionBroken comes only on the
    // step from complete to incomplete.
    const bool changed = complete != std::exchange(lstTargetGrid[color].fillComplete, complete);
    std::ranges::copy(changed ? CellsOf(color) : touched, std::back_inserter(lstNeedRefreshGrid));
    if (changed && !complete)
        onRegionBroken();
}

ShikakuPositions ShikakuGameModel::RegionOf(int color) const {
    ShikakuPositions region{levelData.lstTargetGrid[color].gridPos};
    std::set<ShikakuGridPosition> searched{region.front()};
    // The list is its own queue. It grows during the loop and is walked by index, since push_back
    // can invalidate iterators.
    for (size_t next = 0; next < region.size(); ++next) {
        const ShikakuGridModel& grid = At(region[next]);
        for (const ShikakuLink& link : STRAIGHT_LINKS) {
            if ((grid.linkFlag & link.flag) && searched.insert(link.From(grid.gridPos)).second)
                region.push_back(link.From(grid.gridPos));
        }
    }
    return region;
}

bool ShikakuGameModel::CheckFillComplete(int colorIndex) const {
    const ShikakuPositions region = RegionOf(colorIndex);
    // CellsOf counts the colour wherever it lies, so a cell cut off from the target makes the
    // sizes differ.
    if (region.size() != CellsOf(colorIndex).size())
        return false;
    const ShikakuTargetGridData& target = levelData.lstTargetGrid[colorIndex];
    if (target.type == ShikakuTargetGridType::SPECIFIED_NUMBER)
        return std::ssize(region) == target.number;
    if (target.type == ShikakuTargetGridType::FULL_RECT_RANGE)
        return IsFullRectangle(region);

    // Only the region's cells and their straight links go in: a target mark or a diagonal bit
    // would hide an end, which is known by its single bit.
    LinkMatrix links(levelData.height, std::vector<int>(levelData.width));
    for (const ShikakuGridPosition at : region)
        links[at.line][at.column] = At(at).linkFlag & STRAIGHT_LINK_BITS;
    return MatchesShape(links, lstShapeData[target.shapeIndex], target);
}

bool ShikakuGameModel::CheckGameComplete() const {
    return fillCompleteCount >= colorCount() && CellsOf(EMPTY).empty();
}

void ShikakuGameModel::Reset() {
    for (ShikakuGridModel& grid : lstGridModel | std::views::join) {
        if (!grid.isTipFill && !grid.isTarget())
            Paint(grid, EMPTY, false);
    }
    // CheckFillComplete reads the links, so they have to be rebuilt before the loop.
    Relink();
    for (int color = 0; color < colorCount(); ++color) {
        const ShikakuTargetGridData& target = levelData.lstTargetGrid[color];
        // A region given by a tip is checked again, because the player may have painted over part
        // of it. Otherwise just the target is left, which is enough only when one cell is asked
        // for.
        lstTargetGrid[color].fillComplete =
            At(target.gridPos).isTipFill ? CheckFillComplete(color) : IsSingleCell(target);
    }
    RefreshProgress();
}

bool ShikakuGameModel::IsSolved(int color) const {
    // A target of 4 is complete with any four joined cells, so they are also compared with the
    // level's answer, in any order.
    return lstTargetGrid[color].fillComplete &&
           std::ranges::is_permutation(CellsOf(color), levelData.lstTargetGrid[color].lstTipGrid);
}

void ShikakuGameModel::Tip() {
    int color = 0;
    while (color < colorCount() && IsSolved(color))
        ++color;
    if (color == colorCount())
        return;

    // This empties the target too. It gets its colour back from lstTipGrid, which therefore has to
    // contain it.
    for (const ShikakuGridPosition at : CellsOf(color))
        Paint(At(at), EMPTY, false);
    std::set<int> displaced;
    for (const ShikakuGridPosition at : levelData.lstTargetGrid[color].lstTipGrid) {
        displaced.insert(At(at).fillColor);
        Paint(At(at), color, true);
    }
    // EMPTY is no index into the target list, which the loop below needs.
    displaced.erase(EMPTY);
    Relink();
    lstTargetGrid[color].fillComplete = true;
    for (const int other : displaced)
        lstTargetGrid[other].fillComplete = CheckFillComplete(other);
    RefreshProgress();
}

// Each cell sets only its own flags; the opposite flag is set when the loop comes to the
// neighbour.
void ShikakuGameModel::Relink() {
    for (ShikakuGridModel& grid : lstGridModel | std::views::join) {
        grid.linkFlag &= ShikakuGridLinkFlag::IS_TARGET_GRID;
        for (const ShikakuLink& link : SHIKAKU_LINKS) {
            const ShikakuGridModel* neighbour = Neighbour(grid, link);
            if (grid.fillColor != EMPTY && neighbour && neighbour->fillColor == grid.fillColor)
                grid.linkFlag |= link.flag;
        }
    }
}

void ShikakuGameModel::RefreshProgress() {
    fillCompleteCount =
        static_cast<int>(std::ranges::count(lstTargetGrid, true, &ShikakuTargetGridModel::fillComplete));
    guideIndex = GetGuideIndex();
}

bool ShikakuGameModel::IsGuideGrid(const ShikakuGridModel& gridModel) const {
    return guideIndex < std::ssize(levelData.lstGuideData) &&
           std::ranges::count(levelData.lstGuideData[guideIndex], gridModel.gridPos) > 0;
}

int ShikakuGameModel::GetGuideIndex() const {
    // A step is pending while one of its cells is empty, whatever colours the others have. With
    // none pending the result is the number of steps, which IsGuideGrid takes as no guide.
    const auto pending = std::ranges::find_if(levelData.lstGuideData, [this](const ShikakuPositions& step) {
        return std::ranges::any_of(step, [this](ShikakuGridPosition at) { return At(at).fillColor == EMPTY; });
    });
    return static_cast<int>(pending - levelData.lstGuideData.begin());
}

} // namespace mirvel::grid_puzzles
