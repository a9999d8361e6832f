/*
 * Checks the rules for laying polygons into a container with holes: what counts as a collision,
 * where a dropped piece lands, and which stages are read and judged playable. The fixture holds
 * one sound stage with piece 0 selected, and the tests alter its model before asking the rules.
 * Reading and judging are separate: Parse turns a ring that is wound the wrong way, while
 * CheckPlayable only refuses.
 */
#include <gmock/gmock.h>

#include "games/tangram_block/model/tangram/TangramModelProxy.h"
#include "tests/support/LogCapture.h"

namespace mirvel::tangram {
namespace {

using testing::ElementsAre;

Polygon Square(Point corner, double side = 1) {
    return Polygon::Rectangle(corner, corner + side);
}

// Two unit squares for a 7 x 7 container with a hole. The first one is selected.
class TangramRules : public testing::Test {
protected:
    TangramRules() { model.selectIndex = 0; }

    // The hole spans 4 to 6 on both axes. Both pieces are drawn at the origin, and lstStandardPos
    // holds where they go: side by side, touching at x = 2.
    TangramModel model{.levelData = TangramLevelData{.lineCount = 7,
                                                     .columnCount = 7,
                                                     .canPlaceContainer = Square({0, 0}, 7),
                                                     .lstHollowedPolygon = {Square({4, 4}, 2)},
                                                     .lstPolygon = {Square({0, 0}), Square({0, 0})},
                                                     .lstStandardPos = {{1, 1}, {2, 1}}}};
    // Bound to the level inside model, so model has to be declared first.
    TangramLevelData& level = *model.levelData;
    TangramModelProxy rules{model};
};

TEST_F(TangramRules, PiecesMayTouchButNotCross) {
    // Piece 0 is the selected one, so its own entry must not stand in its way; piece 1 must. The
    // square of side 4 encloses the hole without their edges crossing, so a test for crossing
    // edges alone would let it through.
    model.dicPlacedPolygon = {{0, Square({0, 3})}, {1, Square({2, 1})}};
    const std::tuple<const char*, Polygon, bool> cases[]{
        {"sharing an edge", Square({1, 1}), true},
        {"sharing a corner", Square({1, 0}), true},
        {"in the container's corner", Square({6, 0}), true},
        {"against the hole", Square({3, 4}), true},
        {"over its own former place", Square({0.5, 3}), true},
        {"overlapping by 0.2", Square({1.2, 1}), false},
        {"exactly on an equal piece", Square({2, 1}), false},
        {"sticking out by 0.1", Square({6.1, 0}), false},
        {"inside the hole", Square({4.5, 4.5}), false},
        {"across the hole's edge", Square({3.5, 4}), false},
        {"all around the hole", Square({3, 3}, 4), false},
    };
    for (const auto& [what, outline, accepted] : cases)
        EXPECT_EQ(rules.CanPlaceShape(outline), accepted) << what;
}

TEST_F(TangramRules, ATutorialAcceptsOnlyTheSolution) {
    level.lstGuideTransition = {"tGuide0"};
    // The solution place is (1, 1). Being 0.09 off on each axis still counts, 0.11 on one does
    // not.
    EXPECT_TRUE(rules.CanPlaceShape(Square({1.09, 0.91})));
    EXPECT_FALSE(rules.CanPlaceShape(Square({1, 1.11})));
}

TEST_F(TangramRules, ADegenerateOutlineIsLoggedAndRefused) {
    LogCapture log;
    // Two equal points and a third make a line without area. The result is a refusal and exactly
    // one log entry with the state and the outline.
    EXPECT_FALSE(rules.CanPlaceShape({{{1, 1}, {1, 1}, {2, 2}}}));
    EXPECT_THAT(log.errors, ElementsAre(testing::StartsWith("mode = 1 level = 1selectIndex = 0 {\"vertices\"")));
}

TEST_F(TangramRules, TheNearestSnapPointInReachBeatsTheGridAndTheEarlierWinsATie) {
    // The snap point is 1.04 away and wins although the grid position is exact. From 2.02 it is
    // 1.06 away, out of reach, and the grid takes over.
    level.basePoint = {{0.96, 2}};
    EXPECT_EQ(rules.FindLanding({2, 2}), Point(0.96, 2));
    EXPECT_EQ(rules.FindLanding({2.02, 2}), Point(2, 2));
    // The corner at (2, 2) is 0.5 from the last point, and the corner at (3, 2) is 0.5 from the
    // second. The second is listed earlier, so the piece moves right to 2.5; the first point is
    // 0.75 away.
    level.basePoint = {{1.25, 2}, {3.5, 2}, {1.5, 2}};
    EXPECT_EQ(rules.FindLanding({2, 2}), Point(2.5, 2));
}

TEST_F(TangramRules, ABlockedGridPositionGivesWayToItsNeighboursTowardsTheMiddleFirst) {
    // Halves round to even, and the middle of seven cells is at 3: so this leans right, and up.
    EXPECT_THAT(rules.GetAroundPos({2.5, 3.4}),
                ElementsAre(Point(2, 3), Point(3, 2), Point(2, 2), Point(3, 3), Point(1, 2), Point(3, 4), Point(1, 3),
                            Point(2, 4), Point(1, 4)));
    // The big square covers 1 to 3 on both axes. From (1, 1) the middle lies to the right and
    // down, so (2, 2), (1, 2) and (2, 1) come first and are blocked; (0, 2) just touches and is
    // taken.
    model.dicPlacedPolygon[1] = Square({1, 1}, 2);
    EXPECT_EQ(rules.FindLanding({1, 1}), Point(0, 2));
    EXPECT_EQ(rules.FindLanding({9, 1}), std::nullopt);
}

TEST_F(TangramRules, ARecordSurvivesItsTextAndMayLeaveListsOut) {
    level.basePoint = {{0.1, 2.8284}};
    level.lstGuideTransition = {"tGuide0"};
    EXPECT_EQ(*TangramLevelData::Parse(level.ToJson()), level);
    // A missing list stays at its default, but a point without its y is refused.
    EXPECT_EQ(*TangramLevelData::Parse("{}"), TangramLevelData());
    EXPECT_FALSE(TangramLevelData::Parse("[]"));
    EXPECT_FALSE(TangramLevelData::Parse(R"({"basePoint": [{"x": 1}]})"));
}

// What the game does with a stage's text: read it, then judge it.
TEST_F(TangramRules, ARingWoundTheOtherWayIsTurnedRoundOnLoadAndABrokenOneIsStillRefused) {
    const auto turn = [](Polygon& polygon) { std::ranges::reverse(polygon.vertices); };
    // The edge from (0, 0) to (1, 1) crosses the one from (1, 0) to (0, 1), so reversing the order
    // cannot mend it.
    const Polygon bowTie{{{0, 0}, {1, 1}, {1, 0}, {0, 1}}};
    const std::tuple<const char*, std::function<void(TangramLevelData&)>, const char*> cases[]{
        {"as drawn", [](auto&) {}, ""},
        {"the container turned", [&](auto& stage) { turn(stage.canPlaceContainer); }, ""},
        {"the hole turned", [&](auto& stage) { turn(stage.lstHollowedPolygon[0]); }, ""},
        {"a piece turned", [&](auto& stage) { turn(stage.lstPolygon[1]); }, ""},
        {"all turned",
         [&](auto& stage) {
             turn(stage.canPlaceContainer);
             std::ranges::for_each(stage.lstHollowedPolygon, turn);
             std::ranges::for_each(stage.lstPolygon, turn);
         },
         ""},
        {"a piece that crosses itself", [&](auto& stage) { stage.lstPolygon[0] = bowTie; }, "a piece is no"},
        {"the same crossing turned",
         [&](auto& stage) {
             stage.lstPolygon[0] = bowTie;
             turn(stage.lstPolygon[0]);
         },
         "a piece is no"},
        {"a hole that is a line",
         [](auto& stage) {
             stage.lstHollowedPolygon[0] = {{{4, 4}, {6, 6}}};
         },
         "a hole"},
        {"a turned piece out of its place",
         [&](auto& stage) {
             // The ring is put right on load, so what remains to refuse is the place: from (4.5,
             // 4) the piece lies in the hole.
             turn(stage.lstPolygon[0]), stage.lstStandardPos[0] = {4.5, 4};
         },
         "piece 0 cannot lie"},
    };
    for (const auto& [what, change, refusal] : cases) {
        TangramLevelData stage = level;
        change(stage);
        const Result<TangramLevelData> read = TangramLevelData::Parse(stage.ToJson());
        // Even a broken ring must be read without an error; the refusal is left to CheckPlayable.
        ASSERT_TRUE(read) << what;
        const Result<> playable = read->CheckPlayable();
        // An empty refusal marks a stage that must be playable.
        if (*refusal) {
            EXPECT_THAT(playable ? "" : playable.error(), testing::HasSubstr(refusal)) << what;
            continue;
        }
        EXPECT_TRUE(playable) << what << ": " << (playable ? "" : playable.error());
        // Turning reverses the whole list of points, so doing it twice restores the first point
        // too, and the text must match exactly.
        EXPECT_EQ(read->ToJson(), level.ToJson()) << what;
    }
}

TEST_F(TangramRules, UnplayableStagesAreRefused) {
    // Shows that each refusal below comes from the one fault added.
    ASSERT_TRUE(level.CheckPlayable());
    const std::pair<const char*, void (*)(TangramLevelData&)> faults[]{
        {"grid is 0", [](auto& bad) { bad.columnCount = 0; }},
        {"2 pieces and 1 places", [](auto& bad) { bad.lstStandardPos.pop_back(); }},
        {"19 pieces", [](auto& bad) { bad.lstPolygon.resize(19), bad.lstStandardPos.resize(19); }},
        {"container", [](auto& bad) { bad.canPlaceContainer = {}; }},
        {"a piece is no", [](auto& bad) { std::ranges::reverse(bad.lstPolygon[0].vertices); }},
        {"piece 1 cannot lie", [](auto& bad) { bad.lstStandardPos[1] = bad.lstStandardPos[0]; }},
    };
    for (const auto& [reason, spoil] : faults) {
        TangramLevelData bad = level;
        spoil(bad);
        // No Parse in between, so the reversed piece is not turned round as in the test above and
        // has to be refused.
        const Result<> playable = bad.CheckPlayable();
        EXPECT_THAT(playable ? "" : playable.error(), testing::HasSubstr(reason));
    }
}

} // namespace
} // namespace mirvel::tangram
