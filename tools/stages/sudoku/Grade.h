// How hard a puzzle is for a person, judged by the steps that the game's own solver takes from full notes.
#pragma once

#include <string_view>
#include <vector>

#include "games/sudoku/model/solver/ISolution.h"

namespace mirvel::sudoku {

struct Grade {
    static Grade Of(std::string_view code);

    // Orders puzzles by their hardest technique, then by the number of steps.
    int difficulty() const;

    std::vector<SolutionPtr> steps;
    Sudoku reached;
    SolutionType hardest{};  // 0 when there is no step
    std::string hardestName; // tells the variants of a technique apart
};

} // namespace mirvel::sudoku
