/*
 * Plays swipes on drawn boards and checks where dashes end, how items react, when a board is stuck
 * and what a hint restores. Most tests use Swipe for whole moves, while one plans a swipe and
 * advances the head cell by cell to see when each item reacts. The hint tests compare the swipes
 * made with the stored answer, which is the second argument of Start.
 */
#include "tests/games/mazedash/MazeDashTest.h"

namespace mirvel::mazedash {
namespace {

using Rules = MazeDashTest;
using Hints = MazeDashTest;

TEST_F(Rules, DashesEndAndItemsReactAsDrawn) {
    // Cells are numbered along the rows, so in a board three wide cell 3 starts the second row.
    // The body lists the cells in the order they were covered, and a teleport shows as a jump such
    // as 1 to 3. The cells left exclude holes and solid walls, but a locked or breakable cell
    // still counts, so "1.B." has two left after one swipe.
    const struct {
        const char* story;
        Rows rows;
        const char* swipes;
        Cells body;
        Cells itemsLeft;
        int cellsLeft;
    } CASES[] = {
        {"no wrap to the next row", {".1", ".."}, "R", {1}, {}, 3},
        {"no wrap to the row before", {"..", "1."}, "LD", {2}, {}, 3},
        {"the corner is closed", {"1.", ".."}, "LU", {0}, {}, 3},
        {"a hole stops", {"1.#."}, "R", {0, 1}, {}, 1},
        {"the trail stops", {"1.", ".."}, "RDLU", {0, 1, 3, 2}, {}, 0},
        {"a wall stays and needs no covering", {"1.W"}, "RR", {0, 1}, {2}, 0},
        {"a breakable wall stops and breaks", {"1.B."}, "R", {0, 1}, {}, 2},
        {"a broken wall is crossed", {"1.B."}, "RR", {0, 1, 2, 3}, {}, 0},
        {"an arrow stops a dash head-on", {"1.<."}, "RR", {0, 1}, {2}, 2},
        {"an arrow turns a dash", {"1v.", "..."}, "R", {0, 1, 4}, {}, 3},
        {"a teleport keeps the heading", {"1a.", "a.."}, "R", {0, 1, 3, 4, 5}, {}, 1},
        {"a teleport spares the wall beyond its entry", {"1aB", "a.."}, "R", {0, 1, 3, 4, 5}, {2}, 1},
        {"a lock waits for every key", {"1KL", "#K#"}, "R", {0, 1}, {2, 4}, 2},
        {"the last key opens every lock in mid-dash", {"1KKL.", "L####"}, "R", {0, 1, 2, 3, 4}, {}, 1},
    };
    for (const auto& [story, rows, swipes, body, itemsLeft, cellsLeft] : CASES) {
        SCOPED_TRACE(story);
        Start(rows);
        Swipe(swipes);
        EXPECT_EQ(player().lstPlayerBody, body);
        EXPECT_EQ(model.lstItem, itemsLeft);
        EXPECT_EQ(model.needFillCount, cellsLeft);
        EXPECT_EQ(MazeDashModelTool::IsGameEnd(), cellsLeft == 0);
    }
}

TEST_F(Rules, TheFirstPlayerDashesToItsEndBeforeTheSecondStarts) {
    Start({"1.2."});
    Swipe("R");
    EXPECT_THAT(player(0).lstPlayerBody, ElementsAre(0, 1));
    EXPECT_THAT(player(1).lstPlayerBody, ElementsAre(2, 3));

    Start({"1.v", "2..", "##."});
    Swipe("R");
    // The first player turns down at the arrow and covers cell 5 before the second moves, so the
    // second stops at 4. Moving both at once would have let it reach 5 first.
    EXPECT_THAT(player(0).lstPlayerBody, ElementsAre(0, 1, 2, 5, 8));
    EXPECT_THAT(player(1).lstPlayerBody, ElementsAre(3, 4));
}

TEST_F(Rules, EachCellKeepsTheHeadingInWhichTheBodyLeftIt) {
    Start({"1#.", ">.^"});
    Swipe("D");
    // Cell 3 was entered downwards but has RIGHT, as the arrow there turned the dash. The last
    // cell has the heading of arrival.
    EXPECT_THAT(player().lstDirection, ElementsAre(DOWN, RIGHT, RIGHT, UP, UP));
    // The hole at cell 1 blocks this swipe, so the headings stay as they were and the speed is 0.
    Swipe("L");
    EXPECT_THAT(player().lstDirection, ElementsAre(DOWN, RIGHT, RIGHT, UP, UP));
    EXPECT_EQ(player().speed, 0);
}

TEST_F(Rules, ItemsReactOnlyAsTheDashReachesThemAndAJumpTakesNoTime) {
    Start({"1Ka", "a.."});
    ASSERT_TRUE(MazeDashPlayTool::PlanSwipe(RIGHT));
    EXPECT_FLOAT_EQ(player().speed, 40);
    EXPECT_FALSE(MazeDashPlayTool::ReachHead(player()));
    // Planning works out the whole dash, but the items stay on the board until the head reaches
    // them.
    EXPECT_THAT(model.lstItem, ElementsAre(1, 2, 3));

    MazeDashPlayTool::AdvanceHead(player());
    EXPECT_FALSE(MazeDashPlayTool::ReachHead(player()));
    EXPECT_THAT(model.lstItem, ElementsAre(2, 3));

    MazeDashPlayTool::AdvanceHead(player());
    // The result is true because the head stands on a teleport and must jump. Both ends of the
    // pair are used up together.
    EXPECT_TRUE(MazeDashPlayTool::ReachHead(player()));
    EXPECT_THAT(model.lstItem, IsEmpty());
    EXPECT_THAT(model.lstPassedTransfer, ElementsAre(2, 3));
    EXPECT_THAT(model.lstPassedTransferDirection, ElementsAre(RIGHT, LEFT));
}

TEST_F(Rules, LocksOpenOnlyByTheirRelationsAndNeverInAChain) {
    MazeDashLevelData stage = StageFromDiagram({"1K#LLLL"});
    stage.dicPosRelation = {{3, {1}}, {4, {3}}, {5, {}}};
    Start(stage);
    Swipe("R");
    // Key 1 opens lock 3. Lock 4 waits for cell 3, but a lock that opens does not count as a key.
    // Lock 5 has an empty list and so nothing to wait for, whereas lock 6 has no entry and stays
    // shut.
    EXPECT_THAT(model.lstItem, ElementsAre(4, 6));
}

TEST_F(Rules, ABoardIsStuckOnlyWhenNoSwipeMovesOrUsesAnything) {
    Start({"W1<"});
    EXPECT_TRUE(MazeDashPlayTool::IsStuck());
    Start({"W1B"});
    EXPECT_FALSE(MazeDashPlayTool::IsStuck());
    // Asking whether the board is stuck must not use up the wall that it finds breakable.
    EXPECT_THAT(model.lstItem, ElementsAre(0, 2));
    // The swipe would break the wall but not move the body, so no dash is planned.
    EXPECT_FALSE(MazeDashPlayTool::PlanSwipe(RIGHT));
}

TEST_F(Hints, ReturnToTheLastBoardOnTheAnswer) {
    Start({"1..", "a..", "#.a"}, "RDLU");
    Swipe("R");
    // A copy is needed, as the swipes that follow change the players in the model.
    const MazeDashPlayers onAnswer = model.lstPlayerModel;
    Swipe("UD"); // The swipe into the edge ends the tracking, although the next one matches.
    EXPECT_EQ(model.standardOperationCount, 1);
    EXPECT_EQ(model.guideStep, 1);
    // The downward dash entered the teleport at 8, came out at 3 and stopped above the hole.
    EXPECT_THAT(model.lstPassedTransfer, ElementsAre(8, 3));

    MazeDashPlayTool::StartHint();
    EXPECT_EQ(model.lstPlayerModel, onAnswer);
    EXPECT_THAT(model.lstItem, ElementsAre(3, 8));
    EXPECT_THAT(model.lstPassedTransfer, IsEmpty());
    EXPECT_THAT(model.staAnswer, ElementsAre(DOWN, LEFT, UP));
    // Eight cells are open and three are covered again, which leaves five.
    EXPECT_EQ(model.needFillCount, 5);
}

TEST_F(Hints, PlayTwoSwipesButNoMoreThanTheAnswerHas) {
    Start({"1..", "...", "..."}, "RDLUR");
    // The answer has five swipes, so the third hint has only one left to play.
    for (const auto& [swipes, count] : {std::pair{"RD", 2}, {"LU", 2}, {"R", 1}}) {
        MazeDashPlayTool::StartHint();
        EXPECT_EQ(model.tipStepCount, count);
        Swipe(swipes);
        EXPECT_EQ(model.tipStepCount, 0);
    }
    EXPECT_TRUE(MazeDashModelTool::IsGameEnd());

    MazeDashPlayTool::Restart();
    MazeDashPlayTool::StartHint();
    // No swipe was made since the restart, so the hint starts from the first cell with the whole
    // answer ahead.
    EXPECT_THAT(player().lstPlayerBody, ElementsAre(0));
    EXPECT_EQ(model.staAnswer, AnswerFromLetters("RDLUR"));
}

} // namespace
} // namespace mirvel::mazedash
