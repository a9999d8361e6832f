#pragma once

#include "engine/core/Random.h"
#include "tools/stages/one_stroke/Figure.h"

namespace mirvel::stages {

struct FigureWish {
    int links = 0; // Give or take a few.
    int doubles = 0;
    int maxCrossings = 0;
    bool transfers = false;
    bool curved = false;
    double minForkDegrees = 0;
    double longestLink = 0;
};

// A symmetric figure, fitted to the board, that one stroke can cover. Links are switched on and off together with
// their images until the figure is in one piece, has no loose ends and at most two odd points. An attempt may fail.
Result<Figure> DraftFigure(const FigureWish& wish, Random& random);

} // namespace mirvel::stages
