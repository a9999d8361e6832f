#pragma once

#include <optional>

#include "framework/messaging/ModelBase.h"
#include "games/grid_puzzles/model/folding/BlocksRange.h"

namespace mirvel::grid_puzzles {

enum class FoldingBlocksEvent { GAME_STATE_CHANGE };

struct FoldingBlocksGridModel {
    static constexpr int EMPTY = -1;

    Cell gridPos;
    int color = EMPTY;
    bool isStart = false;
};

struct FoldingBlocksOperationModel {
    int operationColor = 0;
    Direction operationDirection = Direction::NONE;

    bool operator==(const FoldingBlocksOperationModel&) const = default;
};

// The board of the folding game and its history. A fold mirrors all of a colour across one edge of its range,
// and is allowed when every image lands on an empty cell:
//
//   A A . .   RIGHT   A A A A
//   A . . .    ->     A . . A
//
// The game plays on `inst`; solvers make boards of their own.
class FoldingBlocksGameModel : public ModelBase {
public:
    static FoldingBlocksGameModel& inst();

    FoldingBlocksGameModel() = default;
    explicit FoldingBlocksGameModel(FoldingBlocksLevelData level);

    // Starts `levelData`, which must be sound.
    void Init();
    void Dispose() override;

    bool CanFoldBlocks(int foldColor, Direction foldDirection, Cells& lstAddedGrid) const;
    void FoldBlocks(int foldColor, Direction foldDirection, const Cells& lstAddedGrid);
    // Both in one, for callers that have nothing to animate.
    bool TryFold(int foldColor, Direction foldDirection);
    // There must be a fold to take back.
    FoldingBlocksOperationModel Undo(Cells& lstRemovedGrid, BlocksRange& oldBlocksRange);
    // Hinted colours stay.
    void Reset();
    // Puts the first misplaced colour into its solution place for good, clearing the colours in its way.
    void Tip();

    bool CheckGameComplete() const;
    // The tutorial step now expected: the number of steps when all are done, -1 without a tutorial.
    int GetCurrGuideIndex() const;
    // Null when the player is free to fold anything.
    const FoldingBlocksGuideData* PendingGuideStep() const;

    // Null for a hole and outside the board.
    const FoldingBlocksGridModel* GridAt(Cell cell) const;
    // Column by column.
    Cells CellsOf(int color) const;
    // Those of its start cells that it holds from the start on: each one that no later entry of the stage took.
    Cells StartBlocksOf(int color) const;
    // What it covers when the stage is solved: its start blocks and its tip cells.
    Cells SolutionOf(int color) const;

    GameState gameState() const { return _gameState; }
    void SetGameState(GameState state);

    FoldingBlocksLevelData levelData;
    std::vector<std::vector<std::optional<FoldingBlocksGridModel>>> lstGridModel; // [x][y]
    std::vector<BlocksRange> lstBlocksRange;
    std::vector<FoldingBlocksOperationModel> lstOperation; // Oldest first.
    std::vector<bool> lstIsTipColor;
    bool isGuideLevel = false;
    int currGuideIndex = -1;

private:
    void InitGridModelListAndRangeList();
    std::vector<Cells> GetColorGridModelList() const;
    int GetFirstNotStandardColor(const std::vector<Cells>& lstColorGridModel) const;
    void ResetConflictColor(const std::vector<Cells>& lstColorGridModel, int tipColor);
    void SetTipGrids(int tipColor);
    void ReturnToStart(int color, const Cells& cells);
    void Paint(const Cells& cells, int color);

    GameState _gameState = GameState::READY;
};

} // namespace mirvel::grid_puzzles
