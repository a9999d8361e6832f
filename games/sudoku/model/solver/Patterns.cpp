/*
 * Supplies the searches and eliminations from which techniques are put together. The searches read
 * the board's notes and return cells, links or houses; the Exclude functions write removals into a
 * SolutionChain and leave the board alone. The board changes later, when ISolution applies the
 * chain.
 */
#include "games/sudoku/model/solver/Patterns.h"

#include <bitset>

namespace mirvel::sudoku {

bool Includes(std::span<const int> cells, int cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

Cells CellsWithNote(const Sudoku& board, House house, int digit) {
    Cells cells;
    for (const int cell : house.cells())
        if (board.HasCandidate(cell, digit))
            cells.push_back(cell);
    return cells;
}

Cells CellsWithNoteCount(const Sudoku& board, int noteCount) {
    Cells cells;
    for (const SudokuNode& node : board.nodes())
        if (node.IsEmpty() && node.lstCandidate.size() == noteCount)
            cells.push_back(node.index);
    return cells;
}

std::vector<StrongLink> FindStrongLinks(const Sudoku& board, HouseKind kind, int digit) {
    std::vector<StrongLink> links;
    for (const House house : House::AllOf(kind))
        if (const Cells cells = CellsWithNote(board, house, digit); cells.size() == 2)
            links.push_back({cells[0], cells[1]});
    return links;
}

// The order differs from Sudoku::GetRelationNodes, which is ascending. For cell 0 and all kinds it
// is the block 0, 1, 2, 9, 10, 11, 18, 19, 20, then 3 to 8 from the row, then 27, 36 and so on
// from the column. The bitset drops cells that an earlier house already gave.
Cells PeerList(int cell, std::span<const HouseKind> kinds) {
    Cells peers;
    peers.reserve(kinds.size() * PLACE);
    std::bitset<CELL_COUNT> listed;
    for (const HouseKind kind : kinds)
        for (const int peer : House::Of(kind, cell).cells())
            if (!listed.test(peer)) {
                listed.set(peer);
                peers.push_back(peer);
            }
    return peers;
}

std::vector<House> SharedHouses(std::span<const int> cells) {
    std::vector<House> shared;
    for (const HouseKind kind : HOUSE_KINDS) {
        // A house that holds all of the cells holds the first one, so only that cell's three
        // houses need testing. The span must not be empty. Cells 0 and 1 share block 1 and row 1.
        const House house = House::Of(kind, cells.front());
        if (std::ranges::all_of(cells, [&](int cell) { return house.Contains(cell); }))
            shared.push_back(house);
    }
    return shared;
}

bool ExcludeFromHouse(SolutionChain& chain, const Sudoku& board, House house, const DigitList& digits,
                      std::span<const int> pattern) {
    bool excluded = false;
    for (const int cell : house.cells()) {
        const DigitList& notes = board.GetCandidates(cell);
        // Cells with a digit have no notes and drop out here. Only notes actually present are
        // recorded: digits 2 and 5 against notes 2 and 7 exclude just the 2.
        if (notes.CountCommon(digits) > 0 && !Includes(pattern, cell)) {
            chain.AddExcludeCandidate(cell, notes.CommonWith(digits));
            excluded = true;
        }
    }
    return excluded;
}

bool ExcludeFromSharedHouses(SolutionChain& chain, const Sudoku& board, const DigitList& digits,
                             std::span<const int> pattern) {
    // Shared houses can overlap. For a pattern of cells 0 and 1, cell 2 lies in both block 1 and
    // row 1, so its exclusion is handed to the chain once for each.
    for (const House house : SharedHouses(pattern))
        if (ExcludeFromHouse(chain, board, house, digits, pattern))
            chain.AddKeyHouse(house);
    return chain.HasEliminations();
}

bool ExcludeSeenByBoth(SolutionChain& chain, const Sudoku& board, int end, int otherEnd, int digit,
                       std::span<const int> pattern) {
    // PeerList covers the cells that see the first end, and Sees narrows them to those that see
    // the other. A cell sees itself, so the pattern should list both ends to keep them out.
    for (const int cell : PeerList(end))
        if (board.HasCandidate(cell, digit) && Sees(cell, otherEnd) && !Includes(pattern, cell))
            chain.AddExcludeCandidate(cell, digit);
    return chain.HasEliminations();
}

} // namespace mirvel::sudoku
