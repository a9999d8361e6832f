/*
 * Keeps two time limits in seconds for each mode and answers both questions from that one table,
 * so the star awarded and the limit reported for it agree.
 */
#include "games/sudoku/model/SudokuStars.h"

#include <map>

namespace mirvel::sudoku {
namespace {

struct StarSeconds {
    int three;
    int two;
};

const std::map<GameMode, StarSeconds> STAR_SECONDS{{GameMode::EASY, {300, 900}},
                                                   {GameMode::NORMAL, {600, 1800}},
                                                   {GameMode::HARD, {900, 1800}},
                                                   {GameMode::ELITE, {1200, 2400}}};

} // namespace

int GetGameStar(GameMode mode, int useSecond) {
    const auto limits = STAR_SECONDS.find(mode);
    if (limits == STAR_SECONDS.end() || useSecond > limits->second.two)
        return 1;
    // Both limits are inclusive: in EASY 300 seconds give three stars, 301 give two and 901 give
    // one.
    return useSecond > limits->second.three ? 2 : 3;
}

int GetStarNeedTime(GameMode mode, int star) {
    const auto limits = STAR_SECONDS.find(mode);
    if (limits == STAR_SECONDS.end())
        return 1;
    return star > 2 ? limits->second.three : limits->second.two;
}

} // namespace mirvel::sudoku
