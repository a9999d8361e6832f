/*
 * Lets water run over small boards and checks the colours, the routes that are announced and the
 * win that follows. The first two tests colour and turn a single pipe; the others load a board,
 * start the flow or tap cells, and read the notes of the shared fixture. Routes are reported while
 * the water is still running, but the win depends on how the whole board stands at the end.
 */
#include <gmock/gmock.h>

#include "tests/games/plumber/PlumberTestBoard.h"

namespace mirvel::plumber {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using PlumberFlow = PlumberTestBoard;
using PlumberRules = PlumberTestBoard;

TEST(PipeModel, MixesTwoDifferentColoursUpToCyan) {
    const std::pair<std::vector<PipeColor>, PipeColor> cases[]{
        {{RED, RED}, RED}, {{WHITE, BLUE, GREEN}, CYAN}, {{RED, BLUE, GREEN}, PURPLE}, {{PURPLE, GREEN}, CYAN}};
    // White adds nothing. RED and BLUE already make a blend, so GREEN is ignored after them, while
    // PURPLE poured as one colour still mixes with GREEN.
    for (const auto& [poured, mixed] : cases) {
        PipeModel pipe(STRAIGHT, 0, 0, WHITE);
        for (const PipeColor color : poured)
            pipe.AddColor(color);
        EXPECT_EQ(pipe.pipeColor(), mixed);
    }
}

TEST(PipeModel, TurnsItsExitsClockwise) {
    using enum PlumberDirection;
    PipeModel pipe(TMODE, 0, 0, WHITE);
    EXPECT_THAT(pipe.GetOtherExits(UP), ElementsAre(DOWN, LEFT));
    pipe.RotatePipe(450);
    // 450 is a full turn and 90. The exits up, down and left have become right, left and up.
    EXPECT_EQ(pipe.rotation(), 90);
    EXPECT_THAT(pipe.GetOtherExits(LEFT), ElementsAre(UP, RIGHT));
}

TEST_F(PlumberFlow, ABlendIsOneAccessAndThenTwoAnswers) {
    Load({Pipe(START, 3, 270, RED), Pipe(START, 5, 90, BLUE), Pipe(TMODE, 4, 90), Pipe(END, 1, 0, PURPLE)});
    EXPECT_TRUE(model.HasBlendColor());
    Flow();
    // Red arrives alone at an end that wants purple, so its route is at first no more than an
    // access. Blue completes the mix, and both routes then count as answers.
    EXPECT_THAT(accesses, ElementsAre(Cells{3, 4, 1}));
    EXPECT_THAT(answers, ElementsAre(Cells{3, 4, 1}, Cells{5, 4, 1}));
    EXPECT_EQ(wins, 1);
}

TEST_F(PlumberFlow, ACrossKeepsItsColoursApart) {
    Load({Pipe(START, 1, 0, RED), Pipe(START, 3, 270, BLUE), Pipe(STRAIGHT, 4, 0), Pipe(STRAIGHT, 4, 90),
          Pipe(END, 7, 180, RED), Pipe(END, 5, 90, BLUE)});
    Flow();
    EXPECT_EQ(At(4, 0).pipeColor(), RED);
    EXPECT_EQ(At(4, 1).pipeColor(), BLUE);
    EXPECT_EQ(wins, 1);
}

TEST_F(PlumberFlow, WaterDoesNotWrapRoundTheEdge) {
    Load({Pipe(START, 2, 270, RED), Pipe(STRAIGHT, 3, 90), Pipe(END, 4, 90, RED)});
    Flow();
    // Cells 2 and 3 follow in number, but 2 ends the top row and 3 begins the next.
    EXPECT_EQ(At(3).pipeColor(), WHITE);
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(PlumberFlow, ALoopEndsAndReportsEachBranch) {
    Load({Pipe(START, 0, 270, RED), Pipe(TMODE, 1, 270), Pipe(KNEED, 2, 180), Pipe(KNEED, 5, 270), Pipe(TMODE, 4, 180),
          Pipe(END, 7, 180, RED)});
    Flow();
    // Cells 1, 2, 5 and 4 form a ring, so the flow has to stop where it has been before.
    EXPECT_THAT(answers, testing::Contains(Cells{0, 1, 2, 5, 4, 7}));
    EXPECT_EQ(wins, 1);
}

TEST_F(PlumberRules, TheWinIsJudgedOnTheFinalColours) {
    // In the last case both ends are red until blue comes through 4 and 1, so a win judged while
    // the water ran would be given too early.
    const struct {
        const char* story;
        std::vector<PipeData> pipes;
        int wins;
    } cases[]{
        {"two reports, but one end is dry",
         {Pipe(START, 3, 270, RED), Pipe(START, 5, 90, RED), Pipe(TMODE, 4, 90), Pipe(END, 1, 0, RED),
          Pipe(END, 7, 180, RED)},
         0},
        {"a pipe with an open mouth is wetted after the last report",
         {Pipe(START, 3, 270, RED), Pipe(TMODE, 4, 90), Pipe(END, 1, 0, RED), Pipe(STRAIGHT, 5, 90)},
         1},
        {"a dry pipe", {Pipe(START, 3, 270, RED), Pipe(END, 4, 90, RED), Pipe(STRAIGHT, 8, 0)}, 0},
        {"a later start spoils the colour of an end",
         {Pipe(START, 3, 270, RED), Pipe(START, 5, 90, BLUE), Pipe(TMODE, 4, 90), Pipe(TMODE, 1, 270),
          Pipe(END, 0, 270, RED), Pipe(END, 2, 90, RED)},
         0},
    };
    for (const auto& [story, pipes, expectedWins] : cases) {
        Load(pipes);
        Flow();
        EXPECT_EQ(wins, expectedWins) << story;
    }
}

TEST_F(PlumberRules, TapsTurnOrdinaryCellsAndEveryFourthIsACircle) {
    Load({Pipe(START, 3, 270, RED), Pipe(KNEED, 4, 0), Pipe(KNEED, 4, 180), Pipe(END, 5, 90, RED)});
    for (const int cell : {0, 3, 5, 4, 4, 4})
        Tap(cell);
    EXPECT_EQ(At(3).rotation(), 270);
    // The empty cell, the start and the end do not turn, and cell 4 has had three taps: 180 + 270
    // = 450, which is 90.
    EXPECT_EQ(At(4, 1).rotation(), 90);
    EXPECT_EQ(circles, 0);
    Tap(4);
    EXPECT_EQ(circles, 1);
}

TEST_F(PlumberRules, AResetThatPassesThroughTheSolutionWinsNothing) {
    Load({Pipe(START, 0, 270, RED), Pipe(STRAIGHT, 1, 90), Pipe(KNEED, 2, 90), Pipe(END, 5, 180, RED)});
    Tap(1);
    Tap(2);
    rules.ResetPipeRotation();
    // The taps leave cell 1 upright and cell 2 at 180, the turn that joins left and down. Putting
    // cell 1 back first solves the board for a moment, until cell 2 returns to 90.
    EXPECT_THAT(answers, ElementsAre(Cells{0, 1, 2, 5}));
    EXPECT_EQ(wins, 0);
    EXPECT_EQ(At(2).rotation(), 90);
}

TEST_F(PlumberRules, EachHintTurnsTheFirstMisplacedRoute) {
    std::vector<PipeData> pipes;
    std::vector<PlumberAnswerPath> answer;
    for (const auto& [row, rotation] : {std::pair{0, 270}, {3, 0}, {6, 180}}) {
        pipes.insert(pipes.end(),
                     {Pipe(START, row, 270, RED), Pipe(STRAIGHT, row + 1, rotation), Pipe(END, row + 2, 90, RED)});
        answer.push_back({{{row, 270}, {row + 1, 90}, {row + 2, 90}}});
    }
    Load(pipes, answer);

    EXPECT_TRUE(rules.TrySetAnswer());
    // A straight at 270 is as good as one at 90, so the first route counts as placed and keeps its
    // rotation; the second is the first to need a turn.
    EXPECT_THAT((std::array{At(1).rotation(), At(4).rotation(), At(7).rotation()}), ElementsAre(270, 90, 180));
    EXPECT_EQ(wins, 0);
    EXPECT_TRUE(rules.TrySetAnswer());
    EXPECT_EQ(wins, 1);
    EXPECT_FALSE(rules.TrySetAnswer());
}

} // namespace
} // namespace mirvel::plumber
