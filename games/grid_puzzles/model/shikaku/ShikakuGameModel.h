#pragma once

#include "framework/messaging/ModelBase.h"
#include "games/grid_puzzles/model/PlayTypes.h"
#include "games/grid_puzzles/model/shikaku/ShikakuLevelData.h"

namespace mirvel::grid_puzzles {

struct ShikakuGridModel {
    static constexpr int EMPTY = -1;

    bool isTarget() const { return linkFlag & ShikakuGridLinkFlag::IS_TARGET_GRID; }

    ShikakuGridPosition gridPos;
    int fillColor = EMPTY;
    int tipColor = 0;
    int linkFlag = 0;
    bool isTipFill = false;
};

struct ShikakuTargetGridModel {
    bool fillComplete = false;
};

// The rules of the region-painting game: each target owns a colour, whose cells must form one region that
// meets the target's condition. Neighbours of one colour are always linked.
class ShikakuGameModel : public ModelBase {
public:
    static ShikakuGameModel& inst();

    // Starts `levelData`, which must have been read against `lstShapeData`.
    void Init(StagePlace place);
    // Keeps the shapes and the level record.
    void Dispose() override;

    // Paints a cell with `currSelectColor`, and lists the cells whose look changed. Nothing changes without
    // a selected colour, on a target, or on a cell that has the colour already.
    void FillSelectColor(ShikakuGridModel& gridModel, ShikakuPositions& lstNeedRefreshGrid);
    // Empties what the player painted; the hints' cells stay.
    void Reset();
    // Paints the solution of the first target that lacks it.
    void Tip();

    bool CheckFillComplete(int colorIndex) const;
    bool CheckGameComplete() const;
    bool IsGuideGrid(const ShikakuGridModel& gridModel) const;
    // The first tutorial step that lists an empty cell, or the number of steps.
    int GetGuideIndex() const;

    ShikakuGridModel& At(ShikakuGridPosition at) { return lstGridModel[at.line][at.column]; }
    const ShikakuGridModel& At(ShikakuGridPosition at) const { return lstGridModel[at.line][at.column]; }

    std::vector<ShikakuShapeData> lstShapeData;
    ShikakuLevelData levelData;
    std::vector<std::vector<ShikakuGridModel>> lstGridModel; // [line][column]
    std::vector<ShikakuTargetGridModel> lstTargetGrid;
    int fillCompleteCount = 0;
    int currSelectColor = ShikakuGridModel::EMPTY;
    bool isGuideLevel = false;
    int guideIndex = 0;
    bool isGridColorTipLevel = false;

    // Painting has broken a region that was complete.
    Action onRegionBroken;

private:
    int colorCount() const { return static_cast<int>(lstTargetGrid.size()); }
    ShikakuGridModel* Neighbour(const ShikakuGridModel& grid, const ShikakuLink& link);
    // Line by line.
    ShikakuPositions CellsOf(int color) const;
    ShikakuPositions RegionOf(int color) const;
    bool IsSolved(int color) const;
    void RecheckRegion(int color, const ShikakuPositions& touched, ShikakuPositions& lstNeedRefreshGrid);
    void Relink();
    void RefreshProgress();

    static void Paint(ShikakuGridModel& grid, int color, bool isTipFill);
};

} // namespace mirvel::grid_puzzles
