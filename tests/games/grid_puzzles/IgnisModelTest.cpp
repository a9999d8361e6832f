/*
 * Builds small stages from JSON text and checks how the model times its moving shapes, which
 * stages the parser refuses, what a reset does to a hint and how the colour changes. Moving
 * supplies the stages for the period and refusal tests, while the other two work on a model that
 * has no parsed stage.
 */
#include <gmock/gmock.h>

#include <set>

#include "games/grid_puzzles/model/ignis/IgnisModel.h"

namespace mirvel::grid_puzzles {
namespace {

// One line for each time, moving in that many seconds.
Result<IgnisLevelData> Moving(const std::vector<double>& times, int lastNode = 2) {
    std::vector<std::string> shapes;
    for (const double time : times) {
        shapes.push_back(fmt::format(R"({{"id": 1, "nodesId": [1, 2], "nodesPosX": [0, 1], "nodesPosY": [0, 0],
            "edgesNode1": [1], "edgesNode2": [{}], "movementData": {{"movementType": 1, "time": {}}}}})",
                                     lastNode, time));
    }
    return IgnisLevelData::Parse(fmt::format(R"({{"numberOfFires": 2, "shapes": [{}]}})", fmt::join(shapes, ",")));
}

TEST(Ignis, AResetWorksOutThePeriodOfTheMovingShapes) {
    // The period is the least common multiple of twice each time, so 0.5 and 0.75 give 1 and 1.5,
    // and then 3. Times count in whole hundredths: 0.509 drops to 0.50 and gives 1 together with
    // 0.01, yet 0.29, which binary cannot hold exactly, must still count as 29.
    const std::pair<std::vector<double>, float> cases[]{
        {{}, 100}, {{0.5, 0.75}, 3}, {{0.29}, 0.58f}, {{0.29f}, 0.58f}, {{0.509, 0.01}, 1}};
    for (const auto& [times, period] : cases) {
        IgnisModel model;
        model.levelData = *Moving(times);
        model.Init(false);
        EXPECT_EQ(model.commonPeriodDuration, 100);
        model.Init(true);
        EXPECT_FLOAT_EQ(model.commonPeriodDuration, period);
    }
}

TEST(Ignis, UnsoundStagesAreRefused) {
    EXPECT_FALSE(Moving({0.5, 0}));
    EXPECT_FALSE(Moving({1e30}));
    // In hundredths these are the primes 997, 991, 983 and 977, so their common period would be
    // about 1.9 trillion hundredths.
    EXPECT_FALSE(Moving({9.97, 9.91, 9.83, 9.77}));
    EXPECT_FALSE(Moving({1}, 3));
}

TEST(Ignis, AResetRestartsOnlyAHintThatIsShowing) {
    IgnisModel model;
    model.Init(true);
    EXPECT_EQ(model.tipState(), TipState::NONE);
    model.SetTipState(TipState::CONTROLLER_TIP);
    model.Init(true);
    EXPECT_EQ(model.tipState(), TipState::BURN_TIP);
    model.levelData.shapeTransformControllers.emplace_back();
    model.Init(true);
    EXPECT_EQ(model.tipState(), TipState::CONTROLLER_TIP);
    model.Init(false);
    EXPECT_EQ(model.tipState(), TipState::NONE);
}

TEST(Ignis, TheThemeAlwaysChanges) {
    IgnisModel model;
    // This draw is not recorded, so the colour a new model starts with does not matter.
    model.RandomColor();
    std::set<std::pair<int, int>> changes;
    for (int draw = 0; draw < 200; ++draw) {
        const int before = model.color;
        model.RandomColor();
        changes.emplace(before, model.color);
    }
    EXPECT_EQ(changes, (std::set<std::pair<int, int>>{{0, 1}, {1, 0}, {1, 2}, {2, 0}, {2, 1}}));
}

} // namespace
} // namespace mirvel::grid_puzzles
