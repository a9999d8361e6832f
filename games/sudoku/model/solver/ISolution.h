// The record of one solver step: the board before, the board after and the explanation. Each technique
// derives from it and supplies the search. A record owns its boards and stays valid without its solver.
#pragma once

#include "games/sudoku/model/board/Sudoku.h"
#include "games/sudoku/model/solver/SolutionChain.h"

#include <memory>
#include <optional>
#include <string>

namespace mirvel::sudoku {

// The techniques from easiest to hardest, which is the order in which they are tried.
enum class SolutionType {
    FULL_HOUSE = 1,
    NAKED_SINGLE,
    HIDDEN_SINGLE,
    LOCKED_CANDIDATES,
    SUBSETS,
    X_WING,
    SKYSCRAPER,
    STRING_KITE,
    TURBOT_FISH,
    EMPTY_RECTANGLE,
    W_WING,
    XY_WING,
    XYZ_WING,
    UNIQUE,
    MAX = UNIQUE,
};

// What a search comes back with: the explanation of the first instance that makes progress, or nothing.
using Finding = std::optional<SolutionChain>;

class ISolution {
public:
    virtual ~ISolution() = default;

    SolutionType solutionType() const { return _solutionType; }
    // The technique's name in the player's language.
    virtual std::string solutionName() const = 0;
    // The step places a digit. Every other step only removes notes.
    bool canElicitNum() const { return _solutionType <= SolutionType::HIDDEN_SINGLE; }
    // A naked or hidden single whose search was limited to the placed digits. The hint is worded by it.
    bool isIntuition() const { return _isIntuition; }
    // Both boards exist once Solve has succeeded.
    const Sudoku& rawSudoku() const { return *_rawSudoku; }
    const Sudoku& solvedSudoku() const { return *_solvedSudoku; }
    const SolutionChain& chain() const { return _chain; }

    // Searches the board and, on success, fills the record. The step is right provided that the digits
    // are right and that every empty cell has its true digit among its notes.
    bool Solve(const Sudoku& sudoku);

protected:
    explicit ISolution(SolutionType solutionType, bool isIntuition = false)
        : _solutionType(solutionType), _isIntuition(isIntuition) {}

private:
    virtual Finding Find(const Sudoku& board) = 0;
    void HandleChain();

    SolutionType _solutionType;
    bool _isIntuition;
    // Empty until a step is found: the solver makes a record for every technique that it tries.
    std::optional<Sudoku> _rawSudoku;
    std::optional<Sudoku> _solvedSudoku;
    SolutionChain _chain;
};

// Records are shared between the solver that found them and the window that explains them.
using SolutionPtr = std::shared_ptr<const ISolution>;

} // namespace mirvel::sudoku
