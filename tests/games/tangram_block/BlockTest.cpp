/*
 * Checks the rules for laying block shapes on a board of cells: whether a shape fits at a place,
 * which nearby place it falls to, and which stage texts are accepted. All tests start from one
 * small sound stage, and the rules object reads the same model that the tests change, so a change
 * takes effect at the next call.
 */
#include <gmock/gmock.h>

#include "games/tangram_block/model/block/BlockModelProxy.h"

namespace mirvel::block {
namespace {

// A 4 x 3 board without its top-left cell, a corner piece and a single cell:   . 0 _ _
//                                                                              0 0 1 _
class BlockRules : public testing::Test {
protected:
    BlockRules() { level.lstMapGrid[0] = BlockMapGridState::CANT_PLACE; }

    // A shape is width, height, cells row by row and the index of its solution place. Any value
    // but 0 is a filled cell, so the 7 counts like a 1. Index 6 on a board 4 wide is column 2, row
    // 1.
    BlockModel model{.levelData = {.mapWidth = 4,
                                   .mapHeight = 3,
                                   .lstMapGrid = std::vector(12, BlockMapGridState::CAN_PLACE),
                                   .lstShape = {{2, 2, {0, 1, 1, 7}, 0}, {1, 1, {1}, 6}}}};
    // Refers into model, so it must be declared after it.
    BlockLevelData& level = model.levelData;
    BlockModelProxy rules{model};
};

TEST_F(BlockRules, OnlyFilledCellsNeedRoomButTheWholeBoxMustBeOnTheBoard) {
    model.dicPlacedShape = {{0, 0}, {1, 6}};
    const std::tuple<const char*, int, IVec2, bool> cases[]{
        {"its empty cell on a blocked one", 0, {0, 0}, true},
        {"over its own former place", 0, {0, 1}, true},
        {"at the far edges, its empty cell over a shape", 0, {2, 1}, true},
        {"on a shape", 0, {1, 0}, false},
        {"past the right edge", 0, {3, 0}, false},
        {"past the lower edge", 0, {0, 2}, false},
        {"before the left edge", 1, {-1, 2}, false},
        {"on a blocked cell", 1, {0, 0}, false},
    };
    for (const auto& [what, shape, place, accepted] : cases)
        EXPECT_EQ(rules.CanPlaceShape(place.x, place.y, shape), accepted) << what;
}

TEST_F(BlockRules, TheNearestFitWithinTwoCellsWinsAndTiesGoLeft) {
    EXPECT_EQ(rules.GetNearestCanPlacePos({2, 2}, 1), IVec2(2, 2));
    // The corner is blocked, and (1, 0) and (0, 1) are equally near.
    EXPECT_EQ(rules.GetNearestCanPlacePos({0, 0}, 1), IVec2(0, 1));
    // Two cells are allowed along each axis at once; the next call is three columns off.
    EXPECT_EQ(rules.GetNearestCanPlacePos({5, 4}, 1), IVec2(3, 2));
    EXPECT_EQ(rules.GetNearestCanPlacePos({6, 2}, 1), std::nullopt);
}

TEST_F(BlockRules, TheGuideLevelAllowsOnlyTheSolution) {
    model.mode = model.level = 1;
    // The cell is free, but the solution for shape 1 is (2, 1).
    EXPECT_FALSE(rules.CanPlaceShape(3, 1, 1));
    EXPECT_EQ(rules.GetNearestCanPlacePos({3, 1}, 1), IVec2(2, 1));
}

TEST_F(BlockRules, ASoundStageSurvivesItsTextAndOthersAreRefused) {
    EXPECT_EQ(*BlockLevelData::Parse(level.ToJson()), level);
    const std::pair<const char*, void (*)(BlockLevelData&)> faults[]{
        {"board does not match", [](auto& bad) { bad.lstMapGrid.pop_back(); }},
        {"0 shapes", [](auto& bad) { bad.lstShape.clear(); }},
        {"19 shapes", [](auto& bad) { bad.lstShape.resize(19, bad.lstShape[1]); }},
        {"a shape is empty", [](auto& bad) { bad.lstShape[1].lstGrid = {0}; }},
        {"match its size", [](auto& bad) { bad.lstShape[0].width = 3; }},
        {"shape 1 cannot lie", [](auto& bad) { bad.lstShape[1].tipPos = 5; }},
        {"shape 1 cannot lie", [](auto& bad) { bad.lstShape[1].tipPos = 12; }},
    };
    for (const auto& [reason, spoil] : faults) {
        BlockLevelData bad = level;
        spoil(bad);
        const Result<BlockLevelData> parsed = BlockLevelData::Parse(bad.ToJson());
        // A stage wrongly accepted yields an empty text, which contains no reason and so fails.
        EXPECT_THAT(parsed ? "" : parsed.error(), testing::HasSubstr(reason));
    }
}

} // namespace
} // namespace mirvel::block
