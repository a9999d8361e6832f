/*
 * Finds naked and hidden pairs, triples and quadruples with one search. For each house, Find
 * collects the digits still noted there, CheckSubsets forms sets of them, and HandleSubsets keeps
 * a set only if it is bound to as many cells as it has digits and there is something to remove.
 * The chain does not store whether the subset is naked or hidden; solutionName works that out from
 * the removed notes.
 */
#include "games/sudoku/model/techniques/SubsetsSolution.h"

#include "framework/text/GameText.h"
#include "games/sudoku/model/solver/Patterns.h"

namespace mirvel::sudoku {
namespace {

// The cells to which the digits are bound, those without other notes first; none when they form no subset.
Cells FindSubsets(const Sudoku& board, House house, const DigitList& digits) {
    const auto isNaked = [&](int cell) {
        // A cell without notes must be refused explicitly, because an empty list would pass
        // ContainsAll and be counted as part of the subset.
        return !board.GetCandidates(cell).empty() && digits.ContainsAll(board.GetCandidates(cell));
    };
    const auto isMixed = [&](int cell) { return board.GetCandidates(cell).CountCommon(digits) > 0 && !isNaked(cell); };

    const auto cells = house.cells();
    const auto nakedCount = std::ranges::count_if(cells, isNaked);
    const bool isHidden = nakedCount != digits.size();
    // For the digits 2 and 5, two cells noted 25 and 25 are a naked pair, even if other cells also
    // contain a 2. Cells noted 25 and 258 give one naked and one mixed cell, which is a hidden
    // pair only if no further cell of the house has a 2 or a 5.
    if (isHidden && nakedCount + std::ranges::count_if(cells, isMixed) != digits.size())
        return {};

    Cells subset;
    std::ranges::copy_if(cells, std::back_inserter(subset), isNaked);
    if (isHidden)
        std::ranges::copy_if(cells, std::back_inserter(subset), isMixed);
    return subset;
}

Finding HandleSubsets(const Sudoku& board, House house, const DigitList& digits) {
    const Cells subset = FindSubsets(board, house, digits);
    if (subset.empty())
        return std::nullopt;

    SolutionChain chain;
    // In a naked subset nothing remains after taking the digits away, so no entry is made for its
    // cells. The name in solutionName depends on this.
    for (const int cell : subset)
        chain.AddExcludeCandidate(cell, board.GetCandidates(cell).Without(digits));
    if (!ExcludeFromSharedHouses(chain, board, digits, subset))
        return std::nullopt;

    chain.SetCheckHouse(house);
    chain.AddElicitCandidate(digits);
    for (const int cell : subset)
        chain.AddElicitCandidate(cell, board.GetCandidates(cell).CommonWith(digits));
    return chain;
}

// Grows `chosen` by the digits of `offered` from position `from` on, depth first: a pair comes before its triples.
Finding CheckSubsets(const Sudoku& board, House house, const DigitList& offered, const DigitList& chosen, int from) {
    // With 1, 2 and 3 offered, the order is 12, 123, 13, 23. Going on from `position + 1` keeps
    // the same set from being formed twice.
    for (int position = from; position < offered.size(); ++position) {
        const DigitList digits = chosen.With(offered[position]);
        if (digits.size() > 1)
            if (Finding finding = HandleSubsets(board, house, digits))
                return finding;
        if (digits.size() < MAX_SUBSET_SIZE)
            if (Finding finding = CheckSubsets(board, house, offered, digits, position + 1))
                return finding;
    }
    return std::nullopt;
}

} // namespace

std::string SubsetsSolution::solutionName() const {
    // Only a hidden subset has other notes to remove from its own cells.
    const bool isHidden = std::ranges::any_of(chain().dicElicitCandidate, [&](const auto& entry) {
        // Compares the subset's own cells with the cells that lose notes; a match means that a
        // subset cell had other notes.
        return chain().dicExcludeCandidate.Contains(entry.first);
    });
    switch (chain().lstElicitCandidate.size()) {
        case 2:
            return isHidden ? GameText::SUDOKU_S_HIDDEN_PAIR() : GameText::SUDOKU_S_NAKED_PAIR();
        case 3:
            return isHidden ? GameText::SUDOKU_S_HIDDEN_TRIPLE() : GameText::SUDOKU_S_NAKED_TRIPLE();
        // One digit is never checked and the search stops at MAX_SUBSET_SIZE, so this case stands
        // for the largest subsets.
        default:
            return isHidden ? GameText::SUDOKU_S_HIDDEN_QUADRUPLE() : GameText::SUDOKU_S_NAKED_QUADRUPLE();
    }
}

Finding SubsetsSolution::Find(const Sudoku& board) {
    return FindFirst(House::All(), [&](House house) {
        DigitList offered;
        for (const int cell : house.cells())
            offered.AddAll(board.GetCandidates(cell));
        return CheckSubsets(board, house, offered, {}, 0);
    });
}

} // namespace mirvel::sudoku
