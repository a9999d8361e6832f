/*
 * Checks the gear puzzle: which gears mesh, how motion spreads from the motors, where a held gear
 * may be placed and which stages are read. The fixture builds a stage from a list of gears, and
 * Init sorts it into placed gears and inventory. RefreshLinkState then works out speeds, link
 * states and missions from the positions, so it has to run again once a gear has moved. Distances
 * are measured between gear centres.
 */
#include <gmock/gmock.h>

#include "games/grid_puzzles/model/gear/GearGameModel.h"

namespace mirvel::grid_puzzles {
namespace {

using enum GearGearType;
using enum GearLinkState;
using testing::Each;
using testing::ElementsAre;

class Gear : public testing::Test {
protected:
    // Only a motor turns by itself: clockwise.
    static GearGearData At(GearGearType type, float x, float y = 0, int size = 0) {
        return {size, type, type == ACTIVABLE ? 10.0f : 0, {x, y}};
    }

    // Init must come before the refresh, since it fills the list of placed gears that the links
    // are worked out from.
    void Start(std::vector<GearGearData> gears) {
        model.levelData = {std::move(gears)};
        model.Init({});
        model.RefreshLinkState(hasLight);
    }

    std::vector<GearLinkState> States() const {
        std::vector<GearLinkState> states;
        for (const GearGearModel* gear : model.lstPlacedGear)
            states.push_back(gear->linkState);
        return states;
    }

    // Holds a smallest gear over the board.
    void Hover(std::vector<GearGearData> placed, Vec2 at) {
        // The held gear is the only SOLUTION gear in these stages, so it is sure to be at the
        // front of the inventory.
        placed.push_back(At(SOLUTION, at.x, at.y));
        Start(placed);
        model.currPickUpGear = model.lstInventory.front();
        model.RefreshCanPlacePickUpGear();
        // A suggestion is only offered: the held gear itself stays where it was.
        EXPECT_EQ(model.currPickUpGear->gearPos, at);
    }

    void ExpectSuggestion(Vec2 at) const {
        EXPECT_TRUE(model.canPlacePickUpGear);
        ASSERT_EQ(model.lstHelpPlacePos.size(), 1U);
        EXPECT_LT(glm::distance(model.lstHelpPlacePos[0], at), 0.05f);
        EXPECT_TRUE(model.lstPlacedGear[0]->canLink);
    }

    GearGameModel model;
    bool hasLight = false;
};

TEST_F(Gear, TheSmallestGearsMeshFrom51Point2To65Point2) {
    // Both ends of the range mesh. Below 51.2 the gears overlap and above 65.2 they do not touch,
    // so no distance is both a mesh and an overlap.
    for (const auto& [distance, meshes, overlaps] :
         {std::tuple{51.1f, false, true}, {51.2f, true, false}, {65.2f, true, false}, {65.3f, false, false}}) {
        const GearGearModel other{.gearPos{distance, 0}};
        EXPECT_EQ(GearGameModel::IsValidLink({}, other), meshes) << distance;
        EXPECT_EQ(GearGameModel::IsOverlap({}, other), overlaps) << distance;
    }
}

TEST_F(Gear, AChainTurnsAlternatelyAndLightsItsMissionOnce) {
    Start({At(ACTIVABLE, 0), At(FIXED, 60), At(MISSION_CW, 120), At(MISSION_SPEED, 205, 0, 2)});
    EXPECT_FLOAT_EQ(model.lstPlacedGear[2]->speed, 10);
    // The third link turns the direction round once more, and the speed shrinks by 65.2 / 118
    // because the last gear is larger.
    EXPECT_FLOAT_EQ(model.lstPlacedGear[3]->speed, -10 * 65.2f / 118);
    EXPECT_TRUE(hasLight && model.IsGameComplete());
    // Nothing has changed since the first refresh, so no mission is newly lit and the flag goes
    // back to false.
    model.RefreshLinkState(hasLight);
    EXPECT_FALSE(hasLight);
}

TEST_F(Gear, AnOddLoopAWrongWayOrASecondMotorJamsTheWholeNetwork) {
    // In the second case the neighbour of a clockwise motor turns the other way, which MISSION_CW
    // does not accept. In the last, both motors would turn the middle gear the same way, yet a
    // second motor is enough to jam it.
    const std::vector<GearGearData> jams[]{
        {At(ACTIVABLE, 0), At(FIXED, 60), At(MISSION_SPIN, 30, 52)},
        {At(ACTIVABLE, 0), At(MISSION_CW, 60), At(FIXED, 120)},
        {At(ACTIVABLE, 0), At(FIXED, 60), At(MISSION_CCW, 120)},
        {At(ACTIVABLE, 0), At(MISSION_SPIN, 60), At(ACTIVABLE, 120)},
    };
    for (const auto& gears : jams) {
        Start(gears);
        EXPECT_THAT(States(), Each(INVALID_LINK));
        EXPECT_FALSE(hasLight || model.IsGameComplete());
        // A jammed mission still counts as linked, so this count alone does not tell that the
        // stage is won.
        EXPECT_EQ(model.linkedMissionCount, 1);
    }
    // The diagonals are about 84.9 long, too far to mesh, so the four gears form one loop of four.
    Start({At(ACTIVABLE, 0), At(FIXED, 60), At(FIXED, 0, 60), At(MISSION_SPIN, 60, 60)});
    EXPECT_THAT(States(), Each(VALID_LINK)) << "an even loop runs";
}

TEST_F(Gear, AMotorThatJoinsAnotherForgetsItsOldNetwork) {
    Start({At(ACTIVABLE, 0), At(MOVABLE, 240), At(ACTIVABLE, 120), At(MISSION_SPIN, 180), At(ACTIVABLE, 300)});
    // The gear leaves the motor at 300 and closes the gap between those at 0 and 120. The mission
    // at 180 now hangs on both of these but must be counted once.
    model.lstPlacedGear[1]->gearPos.x = 60;
    model.RefreshLinkState();
    EXPECT_EQ(model.linkedMissionCount, 1);
    EXPECT_THAT(States(), ElementsAre(INVALID_LINK, INVALID_LINK, INVALID_LINK, INVALID_LINK, VALID_LINK));
}

TEST_F(Gear, AHeldGearIsPulledPushedOrWedgedIntoMesh) {
    // The suggestion stays 2 inside the outer limit, 65.2 - 2 = 63.2, on the side where the gear
    // is held. Between gears at -30 and 30 that gives a height of sqrt(63.2² - 30²) = 55.63.
    Hover({At(FIXED, 0)}, {65.2f + 15, 0});
    ExpectSuggestion({63.2f, 0});
    Hover({At(FIXED, 0)}, {0, 10});
    ExpectSuggestion({0, 63.2f});
    Hover({At(FIXED, -30), At(FIXED, 30)}, {0, -5});
    ExpectSuggestion({0, -55.63f});
    // At height 55.63 the gear would overlap the one at 100, so it goes in deeper: 51.2 + 2 = 53.2
    // from the lower two gives 43.93.
    Hover({At(FIXED, -30), At(FIXED, 30), At(FIXED, 0, 100)}, {0, 5});
    ExpectSuggestion({0, 43.93f});

    // A gap of 15 is still pulled in, but 21 is too far: the gear may lie there without a
    // suggestion.
    Hover({At(FIXED, 0)}, {65.2f + 21, 0});
    EXPECT_TRUE(model.canPlacePickUpGear && model.lstHelpPlacePos.empty());
    // The third gear blocks the upper side, and the free spot on the far side is not offered.
    Hover({At(FIXED, -30), At(FIXED, 30), At(FIXED, 0, 52)}, {0, 17});
    EXPECT_TRUE(!model.canPlacePickUpGear && model.lstHelpPlacePos.empty());
}

TEST_F(Gear, AStageIsSortedIntoBoardAndInventory) {
    // The larger SOLUTION gear leads the inventory although it is listed second. The size of a
    // FLEXIBLE gear is read as flexibleCount, and the gear itself starts at size 0.
    Start({At(SOLUTION, 0, 0, 1), At(SOLUTION, 0, 0, 4), At(FLEXIBLE, 0, 0, 3), At(MISSION_SPIN, 200)});
    EXPECT_EQ(model.lstInventory.front()->size, 4);
    EXPECT_EQ(model.lstOperableGear.front()->id, 2);
    EXPECT_EQ(model.lstOperableGear.front()->size, 0);
    EXPECT_EQ(model.flexibleCount(), 3);
    EXPECT_EQ(model.totalMissionCount, 1);
    EXPECT_TRUE(model.isGuideLevel);
}

TEST_F(Gear, UnsoundStagesAreRefused) {
    for (const auto& [size, type, sound] : {std::tuple{8, 4, true}, {9, 4, false}, {0, 9, false}, {0, 2, false}}) {
        // Doubled braces stand for single ones in the format, and argument 0 supplies the position
        // of both gears.
        const std::string text = fmt::format(R"({{"lstGearData": [{{"size": 0, "type": 3, "position": {0}}},
            {{"size": {1}, "type": {2}, "position": {0}}}]}})",
                                             R"({"x": 0, "y": 0})", size, type);
        EXPECT_EQ(static_cast<bool>(GearLevelData::Parse(text)), sound) << text;
    }
}

} // namespace
} // namespace mirvel::grid_puzzles
