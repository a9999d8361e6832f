/*
 * Finds steps that place a digit: the last empty cell of a house, a cell with one possible digit,
 * or a digit with one possible cell. Each search runs through houses or cells, stops at the first
 * hit and returns a chain with the observed house, the cell and the digit. Searches by sight
 * derive the possible digits from the board's placed digits, while searches by notes trust the
 * notes as they stand and also put the deciding note into the chain.
 */
#include "games/sudoku/model/techniques/Singles.h"

#include "framework/text/GameText.h"
#include "games/sudoku/model/solver/Patterns.h"

namespace mirvel::sudoku {
namespace {

SolutionChain Placement(House observed, int cell, int digit) {
    SolutionChain chain;
    chain.SetCheckHouse(observed);
    chain.elicitIndex = cell;
    chain.elicitNum = digit;
    return chain;
}

SolutionChain PlacementOfNote(House observed, int cell, int digit) {
    SolutionChain chain = Placement(observed, cell, digit);
    chain.AddElicitCandidate(cell, digit);
    return chain;
}

// The one cell of the house that passes the test, or NO_CELL when none or several do.
int OnlyCell(House house, const auto& passes) {
    // Counting comes first because finding one match does not prove it is the only one: two
    // matches give NO_CELL, just as none does.
    const auto cells = house.cells();
    return std::ranges::count_if(cells, passes) == 1 ? *std::ranges::find_if(cells, passes) : NO_CELL;
}

Finding FindFullHouse(const Sudoku& board, House house) {
    const int cell = OnlyCell(house, [&](int index) { return board.GetNode(index).IsEmpty(); });
    if (cell == NO_CELL)
        return std::nullopt;
    const DigitList fillable = board.GetFillableNums(cell);
    // The last empty cell may have no digit that fits when the placed digits contradict each
    // other; no step is offered then, and `fillable[0]` is not read.
    if (fillable.empty())
        return std::nullopt;
    return house.kind == HouseKind::COL ? PlacementOfNote(house, cell, fillable[0])
                                        : Placement(house, cell, fillable[0]);
}

Finding FindNakedBySight(const Sudoku& board, const SudokuNode& node) {
    if (!node.IsEmpty())
        return std::nullopt;
    const DigitList fillable = board.GetFillableNums(node.index);
    if (fillable.size() != 1)
        return std::nullopt;
    SolutionChain chain = Placement({HouseKind::BLOCK, node.block}, node.index, fillable[0]);
    // A naked single by sight rests on the digits of the cell's block, row and column together, so
    // all three are marked as observed, not only the block set by Placement.
    chain.checkRow = node.row;
    chain.checkCol = node.col;
    return chain;
}

// A cell belongs to exactly one block, so the caller reaches the whole board by passing the blocks
// alone.
Finding FindNakedByNotes(const Sudoku& board, House house) {
    for (const int cell : house.cells())
        if (const DigitList& notes = board.GetCandidates(cell); notes.size() == 1)
            return PlacementOfNote(house, cell, notes[0]);
    return std::nullopt;
}

// Records the cells whose digit keeps the placed digit out of `excluded`.
void HandleExcludeNumNodes(SolutionChain& chain, const Sudoku& board, int excluded) {
    // Needs `elicitNum` to be set already. A reason in both the row and the block of `excluded`
    // makes both of them key houses but is listed only once as a reason.
    for (const HouseKind kind : HOUSE_KINDS) {
        const House house = House::Of(kind, excluded);
        for (const int reason : house.cells()) {
            if (board.GetNode(reason).num == chain.elicitNum) {
                chain.AddExcludeIndex(excluded, reason);
                chain.AddKeyHouse(house);
            }
        }
    }
}

Finding FindHiddenBySight(const Sudoku& board) {
    // The notes are rebuilt on a copy, so notes that were removed or never written on the given
    // board do not affect what is found by sight.
    Sudoku seen = board;
    seen.AutoCandidate();
    return FindFirstOfProduct(House::All(), DIGITS, [&](House house, int digit) -> Finding {
        const int cell = OnlyCell(house, [&](int index) { return seen.HasCandidate(index, digit); });
        if (cell == NO_CELL)
            return std::nullopt;
        SolutionChain chain = Placement(house, cell, digit);
        // Only the other empty cells need a reason; a filled cell cannot take the digit anyway.
        for (const int other : house.cells())
            if (other != cell && board.GetNode(other).IsEmpty())
                HandleExcludeNumNodes(chain, board, other);
        return chain;
    });
}

// Gives no reasons for the other cells, since a note can be missing without a placed digit that
// rules it out.
Finding FindHiddenByNotes(const Sudoku& board) {
    return FindFirstOfProduct(House::All(), DIGITS, [&](House house, int digit) -> Finding {
        const int cell = OnlyCell(house, [&](int index) { return board.HasCandidate(index, digit); });
        if (cell == NO_CELL)
            return std::nullopt;
        return PlacementOfNote(house, cell, digit);
    });
}

} // namespace

std::string FullHouseSolution::solutionName() const {
    return GameText::SUDOKU_S_FULL_HOUSE();
}

Finding FullHouseSolution::Find(const Sudoku& board) {
    return FindFirst(House::All(), [&](House house) { return FindFullHouse(board, house); });
}

std::string NakedSingleSolution::solutionName() const {
    return GameText::SUDOKU_S_NAKED_SINGLE();
}

Finding NakedSingleSolution::Find(const Sudoku& board) {
    Finding bySight = FindFirst(board.nodes(), [&](const SudokuNode& node) { return FindNakedBySight(board, node); });
    // An intuition search returns here even with an empty finding, so the player's notes are never
    // consulted. Otherwise sight is tried on all cells before any note counts.
    if (bySight || isIntuition())
        return bySight;
    return FindFirst(House::AllOf(HouseKind::BLOCK), [&](House block) { return FindNakedByNotes(board, block); });
}

std::string HiddenSingleSolution::solutionName() const {
    return GameText::SUDOKU_S_HIDDEN_SINGLE();
}

Finding HiddenSingleSolution::Find(const Sudoku& board) {
    // Sight goes first because its finding carries the reasons for the excluded cells, which the
    // search by notes cannot supply.
    Finding bySight = FindHiddenBySight(board);
    if (bySight || isIntuition())
        return bySight;
    return FindHiddenByNotes(board);
}

} // namespace mirvel::sudoku
