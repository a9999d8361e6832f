#pragma once

#include <span>

#include "games/mazedash/model/data/MazeDashLevelData.h"

namespace mirvel::mazedash {

// The changes that the editor and the generator make to a stage, which belongs to the caller.
class MazeDashEditTool {
public:
    struct Shape {
        int rowCount = 1;
        int colCount = 1;
        int playerCount = 1;
    };

    // Every cell passable and every player on cell 0. Refuses a shape that no board can have.
    static Result<MazeDashLevelData> NewLevel(int mode, int level, Shape shape);

    // Adds or replaces the item. `direction` matters to arrows alone.
    static void PlaceItem(MazeDashLevelData& stage, int cell, const MazeDashItemData& kind,
                          MazeDashDirection direction = MazeDashDirection::RIGHT);

    // Both work in both directions.
    static void Relate(MazeDashLevelData& stage, int first, int second);
    static void Unrelate(MazeDashLevelData& stage, int first, int second);

    // Keys get no entry back.
    static void RelateAllLockAndKey(MazeDashLevelData& stage, const MazeDashConfigData& config);

    // Sets the model's board up afresh and searches the answer of its stage.
    static bool GenerateAnswer();
    // Rewrites each of the editor's files with a new answer, given the number of stages in each mode.
    // Returns how many could not be solved or saved; each is logged. The model keeps the last stage read.
    static int GenerateAllAnswers(std::span<const int> stageCounts);
};

} // namespace mirvel::mazedash
