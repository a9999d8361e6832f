/*
 * Checks the time limits for stars from both sides: the limit itself still earns the stars, one
 * second more costs one.
 */
#include <gtest/gtest.h>

#include "games/sudoku/model/SudokuStars.h"

namespace mirvel::sudoku {
namespace {

TEST(SudokuStars, AStarIsLostOneSecondAfterItsTime) {
    for (const GameMode mode : {GameMode::EASY, GameMode::NORMAL, GameMode::HARD, GameMode::ELITE}) {
        for (const int stars : {3, 2}) {
            EXPECT_EQ(GetGameStar(mode, GetStarNeedTime(mode, stars)), stars);
            EXPECT_EQ(GetGameStar(mode, GetStarNeedTime(mode, stars) + 1), stars - 1);
        }
    }
    // ELITE2 gives one star even at zero seconds.
    EXPECT_EQ(GetGameStar(GameMode::ELITE2, 0), 1);
}

} // namespace
} // namespace mirvel::sudoku
