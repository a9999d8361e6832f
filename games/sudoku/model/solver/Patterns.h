// The vocabulary that the techniques share: where a digit can go, strong links, and the ways in which
// a pattern removes notes. Cells come in index order unless a function says otherwise.
#pragma once

#include "games/sudoku/model/solver/ISolution.h"

#include <initializer_list>
#include <vector>

namespace mirvel::sudoku {

using Cells = std::vector<int>;

// The only two cells of a house that can take a digit: if one does not, the other must.
struct StrongLink {
    int first = NO_CELL;
    int second = NO_CELL;

    StrongLink Reversed() const { return {second, first}; }
    bool SpansBlocks() const { return !ShareHouse(HouseKind::BLOCK, first, second); }
};

bool Includes(std::span<const int> cells, int cell);

// The house's cells whose notes hold the digit.
Cells CellsWithNote(const Sudoku& board, House house, int digit);
Cells CellsWithNoteCount(const Sudoku& board, int noteCount);
std::vector<StrongLink> FindStrongLinks(const Sudoku& board, HouseKind kind, int digit);

// The cells of the cell's houses, house by house in the order given, each once and the cell itself included.
Cells PeerList(int cell, std::span<const HouseKind> kinds = HOUSE_KINDS);
// The block, row and column that hold all of the cells, as far as there are such.
std::vector<House> SharedHouses(std::span<const int> cells);

// The digits are bound to the pattern's cells, so they leave the rest of the house. True when any did.
bool ExcludeFromHouse(SolutionChain& chain, const Sudoku& board, House house, const DigitList& digits,
                      std::span<const int> pattern);
// The same in every house that the pattern's cells share. A house that loses a note becomes a key house.
bool ExcludeFromSharedHouses(SolutionChain& chain, const Sudoku& board, const DigitList& digits,
                             std::span<const int> pattern);
// One of the two ends takes the digit, so it leaves every cell outside the pattern that sees both.
bool ExcludeSeenByBoth(SolutionChain& chain, const Sudoku& board, int end, int otherEnd, int digit,
                       std::span<const int> pattern);

// The first finding of `search(item)`.
Finding FindFirst(const auto& items, const auto& search) {
    for (const auto& item : items)
        if (Finding finding = search(item))
            return finding;
    return std::nullopt;
}

// The first finding of `search(earlier, later)` over every two of the items.
Finding FindFirstOfPairs(const auto& items, const auto& search) {
    for (auto earlier = items.begin(); earlier != items.end(); ++earlier)
        for (auto later = earlier + 1; later != items.end(); ++later)
            if (Finding finding = search(*earlier, *later))
                return finding;
    return std::nullopt;
}

// The first finding of `search(a, b)`, with `a` varying slower.
Finding FindFirstOfProduct(const auto& as, const auto& bs, const auto& search) {
    for (const auto& a : as)
        for (const auto& b : bs)
            if (Finding finding = search(a, b))
                return finding;
    return std::nullopt;
}

} // namespace mirvel::sudoku
