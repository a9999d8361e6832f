#include <gmock/gmock.h>

#include <set>

#include "lobby/model/LobbyModel.h"
#include "progression/model/brain/BrainModel.h"
#include "progression/model/brain/NpcModel.h"
#include "progression/model/brain/RadarShape.h"
#include "tests/support/LogCapture.h"

namespace mirvel {
namespace {

struct Brain : testing::Test {
    void SetUp() override {
        ASSERT_TRUE(lobby.Init4Dev());
        npcs.Init();
    }

    LobbyModel& lobby = LobbyModel::inst();
    BrainModel& brain = BrainModel::inst();
    NpcModel npcs;
};

TEST_F(Brain, GainsTwoForEveryTenStagesOfOneMode) {
    lobby.SavePassStageNum(GameName::PLUMBER, GameMode::EASY, 27, true);
    lobby.SavePassStageNum(GameName::PLUMBER, GameMode::NORMAL, 9, true);
    lobby.SavePassStageNum(GameName::MAZE_DASH, GameMode::EASY, 10, true);
    lobby.SavePassStageNum(GameName::SUDOKU, GameMode::EASY, 50, true);
    brain.InitBrainValue(lobby);
    EXPECT_EQ(brain.GetBrainValue(BrainType::LOGIC), 6);
    EXPECT_EQ(brain.totalBrainValue(), 16);
}

TEST_F(Brain, ScalesTheChartToItsHighestValue) {
    for (const auto& [highest, scale] :
         {std::pair(0, 5), {6, 10}, {30, 30}, {31, 50}, {100, 100}, {101, 120}, {140, 140}, {141, 160}}) {
        brain.AddBrainValue(BrainType::CREATIVE, highest - brain.GetBrainValue(BrainType::CREATIVE));
        EXPECT_EQ(brain.currBrainValueUpperLimit(), scale) << highest;
    }
}

TEST_F(Brain, TruncatesTheTopPercent) {
    for (const auto& [value, top] :
         {std::pair(0, 100), {50, 50}, {51, 49}, {100, 25}, {101, 24}, {160, 10}, {170, 9}, {250, 1}, {900, 1}})
        EXPECT_EQ(BrainModel::GetBrainTop(value), top) << value;
}

TEST_F(Brain, RanksThePlayerBetweenBetterAndWorseOpponents) {
    std::set<int> ranks;
    for (int own = 0; own <= 60; own += 2) {
        const BrainRank rank = brain.SimulateBrainRank(lobby, npcs, GameName::PLUMBER);
        ASSERT_EQ(rank.rows.size(), 15u);
        EXPECT_EQ(rank.rows.back().brain, own);
        std::set<std::string> names;
        for (int row = 0; row < 14; ++row) {
            const int value = rank.rows[row].brain;
            EXPECT_EQ(value > own, row + 1 < rank.selfRank) << own;
            EXPECT_TRUE(value >= 0 && value % 2 == 0) << value;
            EXPECT_TRUE(row == 0 || value <= rank.rows[row - 1].brain);
            names.insert(rank.rows[row].name);
        }
        EXPECT_EQ(names.size(), 14u);
        ranks.insert(rank.selfRank);
        brain.AddBrainValue(BrainType::LOGIC, 2);
    }
    EXPECT_THAT(ranks, testing::ElementsAre(9, 11));
}

TEST_F(Brain, FillsTheRankListEvenWithTooFewNames) {
    LogCapture log;
    npcs.arrNpcData.resize(3);
    EXPECT_EQ(brain.SimulateBrainRank(lobby, npcs, GameName::PLUMBER).rows.size(), 15u);
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST(RadarShape, DrawsLoneValuesAsSpokesAndNeighboursAsAnArea) {
    const struct {
        RadarShape::Radii radii;
        int spokes;
        size_t corners;
    } cases[] = {{{0, 0, 0, 0, 0}, 0, 0}, {{0, 0, 9, 0, 0}, 1, 0}, {{9, 0, 9, 0, 0}, 2, 0}, {{9, 9, 0, 0, 0}, 0, 3},
                 {{9, 0, 0, 0, 9}, 0, 3}, {{9, 9, 0, 9, 0}, 1, 3}, {{9, 9, 9, 9, 0}, 0, 5}, {{9, 9, 9, 9, 9}, 0, 5}};
    for (const auto& [radii, spokes, corners] : cases) {
        SCOPED_TRACE(testing::PrintToString(radii));
        const RadarShape shape(radii);
        EXPECT_EQ(std::ranges::count(shape.isSpoke, true), spokes);
        EXPECT_EQ(shape.polygon.size(), corners);
    }
}

TEST(RadarShape, StartsAtTheTopAndInsetsTowardsTheCentre) {
    const RadarShape shape({100, 100, 100, 100, 100});
    EXPECT_NEAR(shape.polygon[0].y, -100, 0.01);
    EXPECT_LT(shape.polygon[1].x, 0);
    for (Vec2 corner : shape.Inset(3))
        EXPECT_NEAR(glm::length(corner), 97, 0.01);
}

} // namespace
} // namespace mirvel
