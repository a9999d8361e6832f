/*
 * Finds a digit whose places in one house also share a second house, and removes it from the rest
 * of that second house. Houses are tried in turn with each digit, and a pattern that removes
 * nothing is passed over.
 */
#include "games/sudoku/model/techniques/LockedCandidatesSolution.h"

#include "framework/text/GameText.h"
#include "games/sudoku/model/solver/Patterns.h"

namespace mirvel::sudoku {

std::string LockedCandidatesSolution::solutionName() const {
    // Find sets just one check house, so a block number other than 0 means that the pattern was
    // observed in a block.
    const bool isPointing = chain().checkBlock != 0;
    return isPointing ? GameText::SUDOKU_S_LOCKED_CANDIDATE_TYPE_1() : GameText::SUDOKU_S_LOCKED_CANDIDATE_TYPE_2();
}

Finding LockedCandidatesSolution::Find(const Sudoku& board) {
    return FindFirstOfProduct(House::All(), DIGITS, [&](House house, int digit) -> Finding {
        // The observed house has no other places, so only a second shared house can lose the digit.
        const Cells places = CellsWithNote(board, house, digit);
        SolutionChain chain;
        if (places.empty() || !ExcludeFromSharedHouses(chain, board, {digit}, places))
            return std::nullopt;
        chain.SetCheckHouse(house);
        chain.AddElicitCandidate(digit);
        for (const int cell : places)
            chain.AddElicitCandidate(cell, digit);
        return chain;
    });
}

} // namespace mirvel::sudoku
