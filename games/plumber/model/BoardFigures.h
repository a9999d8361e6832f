#pragma once

#include <map>

#include "games/plumber/model/PipeBoard.h"
#include "games/plumber/model/stage/PlumberData.h"

namespace mirvel::plumber {

// What a board is made of, counted in cells. The editor shows it and the stages are ranked by it.
struct BoardFigures {
    explicit BoardFigures(const PipeBoard& board);

    int All() const { return straight + doubleStraight + kneed + doubleKneed + tmode; }
    int Difficulty(int taps) const { return taps + kneed + 2 * (doubleKneed + tmode); }
    // The counts of ordinary cells and the difficulty, as "S:3", "DS:1" and so on.
    std::string Describe(int taps, std::string_view separator) const;

    int straight = 0;
    int doubleStraight = 0;
    int kneed = 0;
    int doubleKneed = 0;
    int tmode = 0;
    std::map<PipeColor, int> start;
    std::map<PipeColor, int> end;
};

// The fewest taps that bring the board onto the answer.
int CountAnswerTaps(const PipeBoard& board, const std::vector<PlumberAnswerPath>& answer);

} // namespace mirvel::plumber
