/*
 * Checks the JSON form of a level in both directions. Levels are built from paths, written with
 * ToJson and read back with ParseLevel, which returns either the level or a text with the reason
 * for its refusal. The refusals start from a sound level and spoil it, either in the record before
 * writing or in the written text.
 */
#include "games/colorfill/model/stage/LevelFormat.h"

#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "tests/games/colorfill/TestLevels.h"

namespace mirvel::colorfill {
namespace {

using enum ColorType;
using testing::HasSubstr;

TEST(LevelFormat, WritesListsAsTextAndOnlyThoseThatExist) {
    LevelData level = LevelOfPaths(2, 1, {{RED, {1, 0}}});
    // An empty list that exists is written as "[]", while lists that were never set, such as the
    // keys, leave no entry at all. The path starts at cell 1, so cell 0 has position 1.
    level.lstLocks.emplace();
    level.lstArrowList = {{{1, ArrowType::LEFT}}};
    EXPECT_EQ(ToJson(level),
              R"({"classId":"1","level":"3","maxCol":"2","maxRow":"1",)"
              R"("gridData":"[{\"idx\":0,\"colorType\":8,\"pt\":1},{\"idx\":1,\"colorType\":8,\"pt\":0}]",)"
              R"("Locks":"[]","arrow":"[{\"idx\":1,\"dir\":3}]"})");
}

TEST(LevelFormat, ReadsBackEveryListAndTakesCountsAsNumbersToo) {
    LevelData level = TwoKeysAndALock();
    level.lstUnusePoint.emplace();
    // 12 stands for no named arrow, yet it has to survive the round trip.
    level.lstArrowList = {{{1, ArrowType::UP_RIGHT}, {5, static_cast<ArrowType>(12)}}};
    level.lstLimitNumList = {{10}};
    level.lstGuide = {{{RED, "tzhiying2"}}};
    const Result<LevelData> read = ParseLevel(ReplaceAll(ToJson(level), R"("maxCol":"4")", R"("maxCol":4)"), 1, 3);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(*read, level);
}

TEST(LevelFormat, RefusesWhatCannotBePlayed) {
    // Changes a fresh copy each time, so the flaws of the cases do not add up.
    const auto changed = [](void (*change)(LevelData&)) {
        LevelData level = TwoKeysAndALock();
        change(level);
        return ToJson(level);
    };
    const std::string sound = ToJson(TwoKeysAndALock());
    // Each reason must occur in the error text, which shows that the level was refused for the
    // intended flaw. Setting pt of cell 3 to 4, for instance, leaves the BLUE path with positions
    // 0, 1, 2 and 4, so position 3 is missing. Key 12 is one past the last of the 12 cells.
    const std::pair<std::string, const char*> cases[]{
        {ReplaceAll(sound, "gridData", "other"), "lists 0 of 12"},
        {ReplaceAll(sound, R"("[6,9]")", "[6,9]"), "\"keys\" is no text"},
        {ReplaceAll(sound, R"("maxCol":"4")", R"("maxCol":"four")"), "four"},
        {changed([](LevelData& level) { level.maxRow = 100000; }), "100000"},
        {changed([](LevelData& level) { level.lstGridData[2].idx = 40; }), "cell 2 is numbered 40"},
        {changed([](LevelData& level) { level.lstGridData[3].colorType = static_cast<ColorType>(11); }), "11"},
        {changed([](LevelData& level) { level.lstGridData[3].colorType = NONE; }), "hole 3"},
        {changed([](LevelData& level) { level.lstGridData[3].pt = 4; }), "no cell at position 3"},
        {changed([](LevelData& level) { level.lstKeys->push_back(12); }), "cell 12 is not on the board"},
        {changed([](LevelData& level) {
             // The paths of this level are BLUE, RED and GREEN, so a guide for PINK has no path to
             // show.
             level.lstGuide = {{{PINK, "tzhiying1"}}};
         }),
         "PINK"},
        {ToJson(LevelOfPaths(3, 1, {{RED, {0, 2, 1}}})), "RED path is broken"},
        {ToJson(LevelOfPaths(2, 1, {{RED, {0}}})), "nothing to paint"},
    };
    for (const auto& [text, reason] : cases) {
        const Result<LevelData> level = ParseLevel(text, 1, 1);
        ASSERT_FALSE(level) << reason;
        EXPECT_THAT(level.error(), HasSubstr(reason));
    }
}

} // namespace
} // namespace mirvel::colorfill
