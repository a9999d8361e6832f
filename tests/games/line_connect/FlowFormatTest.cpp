/*
 * Writes stages to JSON and parses them again, and checks that a stage which cannot be played is
 * refused with a message naming the cause. Each refusal starts from a fresh BridgeStage with one
 * thing spoiled, so the reason can be traced to that change.
 */
#include <gmock/gmock.h>

#include "games/line_connect/model/flow/FlowFormat.h"
#include "tests/games/line_connect/FlowTestStage.h"

namespace mirvel::line_connect {
namespace {

TEST(FlowFormatTest, AStageReadsBackWithItsWarps) {
    FlowLevelData stage = BridgeStage();
    stage.lstWarpLine = {2};
    const Result<FlowLevelData> read = ParseFlowStage(ToJson(stage));
    ASSERT_TRUE(read) << read.error();
    // Comparing the two texts covers the members that ToJson writes, the warp list among them.
    EXPECT_EQ(ToJson(*read), ToJson(stage));
}

TEST(FlowFormatTest, UnplayableStagesAreRefusedWithTheirReason) {
    using Stage = FlowLevelData;
    const std::pair<const char*, void (*)(Stage&)> cases[] = {
        {"does not fit", [](Stage& s) { s.width = s.height = 4; }},
        {"does not fit", [](Stage& s) { s.levelType = FlowLevelType::Hexes, s.height = 6; }},
        {"24 cells", [](Stage& s) { s.lstGridData.pop_back(); }},
        {"0 colours", [](Stage& s) { s.lstAnswer.clear(); }},
        {"cannot be a bridge", [](Stage& s) { s.levelType = FlowLevelType::Hexes; }},
        {"cannot be a bridge", [](Stage& s) { s.lstBridgeIndex = {99}; }},
        {"too short", [](Stage& s) { s.lstAnswer[C].lstGridIndex.clear(); }},
        {"go to cell -1", [](Stage& s) { s.lstAnswer[C].lstGridIndex[0] = -1; }},
        {"go to cell 6",
         [](Stage& s) {
             // The cells are the right ones in a wrong order: 0 and 6 touch only diagonally.
             s.lstAnswer[C].lstGridIndex = {0, 6, 1, 5};
         }},
        {"straight over",
         [](Stage& s) {
             // A enters the bridge from the left and turns down on it.
             s.lstAnswer[A].lstGridIndex = {10, 11, 12, 17};
         }},
        {"straight over",
         [](Stage& s) {
             // Here A ends on the bridge, so it does not cross it either.
             s.lstAnswer[A].lstGridIndex = {10, 11, 12};
         }},
        {"cell 12 2 times", [](Stage& s) { s.lstBridgeIndex.clear(); }},
        {"cell 15 0 times", [](Stage& s) { s.lstAnswer.pop_back(); }},
    };
    for (const auto& [reason, spoil] : cases) {
        Stage stage = BridgeStage();
        spoil(stage);
        // The spoiled stage goes through its JSON text, so the parser itself has to notice the
        // damage.
        const Result<Stage> read = ParseFlowStage(ToJson(stage));
        ASSERT_FALSE(read) << reason;
        EXPECT_THAT(read.error(), testing::HasSubstr(reason));
    }
}

} // namespace
} // namespace mirvel::line_connect
