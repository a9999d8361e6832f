/*
 * Looks for two floor cells with the same two notes, finds the one line that can hold their roof,
 * and tries four kinds of elimination on that rectangle. Find runs through the digit pairs and
 * floor pairs, FindRectangle adds the roof, and the first type function to return a chain ends the
 * search. The board is only read: what to remove, and what to highlight as the reason, goes into
 * the chain. The type being tried is kept in _uniqueType, which solutionName reads, so the name
 * belongs to the latest search.
 */
#include "games/sudoku/model/techniques/UniqueSolution.h"

#include "framework/text/GameText.h"
#include "games/sudoku/model/solver/Patterns.h"
#include "games/sudoku/model/techniques/SubsetsSolution.h"

namespace mirvel::sudoku {
namespace {

using CellPair = std::array<int, 2>;

// The digits are the floor's two notes, so digits.size() is 2 throughout.
struct Rectangle {
    DigitList digits; // ascending
    CellPair floor;
    CellPair roof; // level with the floor, cell by cell
};

bool HoldsBoth(const Sudoku& board, int cell, const DigitList& digits) {
    return board.GetCandidates(cell).ContainsAll(digits);
}

// Each roof cell has to hold one of the digits, and at least one cell both. For {3, 7}, the notes
// {3, 5} and {3, 7, 9} pass, while {3, 5} and {7, 9} do not.
bool CheckValidPair(const Sudoku& board, CellPair roof, const DigitList& digits) {
    return std::ranges::all_of(roof, [&](int cell) { return board.GetCandidates(cell).CountCommon(digits) > 0; }) &&
           std::ranges::any_of(roof, [&](int cell) { return HoldsBoth(board, cell, digits); });
}

// The rectangle over a floor that lies in a line, when exactly one parallel line can be its roof.
std::optional<Rectangle> FindRectangle(const Sudoku& board, CellPair floor, const DigitList& digits) {
    // COL is only assumed when the cells share no row; the check below rejects a floor that shares
    // neither.
    const HouseKind line = ShareHouse(HouseKind::ROW, floor[0], floor[1]) ? HouseKind::ROW : HouseKind::COL;
    if (!ShareHouse(line, floor[0], floor[1]))
        return std::nullopt;

    std::vector<CellPair> roofs;
    for (const House parallel : House::AllOf(line)) {
        const CellPair roof{CellLevelWith(parallel, floor[0]), CellLevelWith(parallel, floor[1])};
        // The floor's own line is among the parallels and would pass the check, so it has to be
        // ruled out by comparison.
        if (roof != floor && CheckValidPair(board, roof, digits))
            roofs.push_back(roof);
    }
    // This counts roofs before the block test below, so a line that would fail that test still
    // makes the roof ambiguous.
    if (roofs.size() != 1)
        return std::nullopt;

    const CellPair roof = roofs.front();
    // Exactly one of the two must hold: the floor fits in one block, or each side does. If both
    // hold, all corners lie in one block. If neither does, they lie in four, and swapping the
    // digits would change what the blocks contain.
    const bool liesInTwoBlocks =
        ShareHouse(HouseKind::BLOCK, floor[0], floor[1]) != ShareHouse(HouseKind::BLOCK, floor[0], roof[0]);
    return liesInTwoBlocks ? std::optional(Rectangle{digits, floor, roof}) : std::nullopt;
}

// The start that every type shares: the two digits and the floor cells that hold them.
SolutionChain ChainWithFloor(const Rectangle& rectangle) {
    SolutionChain chain;
    chain.AddElicitCandidate(rectangle.digits);
    for (const int cell : rectangle.floor)
        chain.AddElicitCandidate(cell, rectangle.digits);
    return chain;
}

SolutionChain ChainWithAllCorners(const Rectangle& rectangle) {
    SolutionChain chain = ChainWithFloor(rectangle);
    for (const int cell : rectangle.roof)
        chain.AddElicitCandidate(cell, rectangle.digits);
    return chain;
}

// How many roof cells hold both digits and something else; 0 unless both cells hold both digits.
int CountRoofCellsWithExtras(const Sudoku& board, const Rectangle& rectangle) {
    if (!std::ranges::all_of(rectangle.roof, [&](int cell) { return HoldsBoth(board, cell, rectangle.digits); }))
        return 0;
    // Both digits are known to be present here, so a size above 2 means at least one other note.
    return static_cast<int>(
        std::ranges::count_if(rectangle.roof, [&](int cell) { return board.GetCandidates(cell).size() > 2; }));
}

// The roof's other notes, when both of its cells have some; otherwise none.
DigitList ExtraDigits(const Sudoku& board, const Rectangle& rectangle) {
    // The two cells' extras are merged. For the digits {3, 7}, a roof of {3, 5, 7} and {3, 7, 9}
    // gives {5, 9}; two cells with {3, 5, 7} give just {5}, the case that type 2 needs.
    DigitList extras;
    if (CountRoofCellsWithExtras(board, rectangle) == 2)
        for (const int cell : rectangle.roof)
            extras.AddAll(board.GetCandidates(cell).Without(rectangle.digits));
    return extras;
}

// One roof cell is down to the two digits, so the other cannot take either of them. With {3, 7}
// and {3, 5, 7}, the second cell loses 3 and 7 and keeps 5.
Finding FindUniqueType1(const Sudoku& board, const Rectangle& rectangle) {
    if (CountRoofCellsWithExtras(board, rectangle) != 1)
        return std::nullopt;
    SolutionChain chain = ChainWithFloor(rectangle);
    for (const int cell : rectangle.roof) {
        if (board.GetCandidates(cell).HasSameDigits(rectangle.digits))
            chain.AddElicitCandidate(cell, rectangle.digits);
        else
            chain.AddExcludeCandidate(cell, rectangle.digits);
    }
    return chain;
}

// If neither roof cell took the shared extra digit, both would be left with the floor's digits.
// One of them is therefore that digit, and it leaves the other cells of the houses the roof
// shares.
Finding FindUniqueType2(const Sudoku& board, const Rectangle& rectangle) {
    const DigitList extras = ExtraDigits(board, rectangle);
    SolutionChain chain = ChainWithAllCorners(rectangle);
    if (extras.size() != 1 || !ExcludeFromSharedHouses(chain, board, extras, rectangle.roof))
        return std::nullopt;
    for (const int cell : rectangle.roof)
        chain.AddKeyCandidate(cell, extras);
    return chain;
}

// The cells that form a naked subset of the digits with the roof, followed by the roof; or none.
Cells FindRoofSubset(const Sudoku& board, House house, CellPair roof, const DigitList& digits) {
    Cells subset;
    DigitList covered;
    for (const int cell : house.cells()) {
        if (Includes(roof, cell))
            continue;
        const DigitList& notes = board.GetCandidates(cell);
        // Notes are gathered even from cells that are passed over below; the final check needs to
        // know which digits occur outside the roof.
        covered.AddAll(notes);
        if (notes.CountCommon(digits) < 2)
            continue;
        // A cell with two or more of the digits and a foreign note rules out this set of digits,
        // not just the cell.
        if (!digits.ContainsAll(notes))
            return {};
        subset.push_back(cell);
    }
    // The roof stands in for one cell, so one cell fewer than there are digits is needed. For {5,
    // 9} that is a single cell {5, 9}; for {2, 5, 9} it is two, such as {2, 5} and {2, 9}.
    if (!covered.ContainsAll(digits) || std::ssize(subset) != digits.size() - 1)
        return {};
    subset.insert(subset.end(), roof.begin(), roof.end());
    return subset;
}

// Tries the digits as a subset and then, depth first, the digits with more added.
bool ExcludeByRoofSubset(SolutionChain& chain, const Sudoku& board, House house, CellPair roof,
                         const DigitList& digits) {
    // Ends the recursion. It starts from at least two extras, so at most two digits are ever
    // added.
    if (digits.size() > MAX_SUBSET_SIZE)
        return false;
    if (const Cells subset = FindRoofSubset(board, house, roof, digits); !subset.empty()) {
        // The subset may share a line and a block at once, and the digits leave the rest of both.
        for (const House shared : SharedHouses(subset))
            ExcludeFromHouse(chain, board, shared, digits, subset);
        if (chain.HasEliminations()) {
            for (const int cell : subset)
                chain.AddKeyCandidate(cell, board.GetCandidates(cell).CommonWith(digits));
            return true;
        }
    }
    return std::ranges::any_of(DIGITS, [&](int digit) {
        return !digits.Contains(digit) && ExcludeByRoofSubset(chain, board, house, roof, digits.With(digit));
    });
}

// One roof cell must take one of the extras, so the roof acts as a single cell with those notes. A
// lone extra is type 2's case and is turned away.
Finding FindUniqueType3(const Sudoku& board, const Rectangle& rectangle) {
    const DigitList extras = ExtraDigits(board, rectangle);
    if (extras.size() < 2)
        return std::nullopt;
    SolutionChain chain = ChainWithAllCorners(rectangle);
    // A roof inside one block shares a line as well, and both houses may add to the same chain.
    for (const House house : SharedHouses(rectangle.roof))
        if (ExcludeByRoofSubset(chain, board, house, rectangle.roof, extras))
            chain.AddKeyHouse(house);
    return chain.HasEliminations() ? Finding(chain) : std::nullopt;
}

// If a house has places for one digit only in the roof, one roof cell must be that digit. The
// other digit in the other cell would complete the swappable pattern, so it leaves both. With 3
// bound to the roof, 7 is removed.
Finding FindUniqueType4(const Sudoku& board, const Rectangle& rectangle) {
    const auto& [digits, floor, roof] = rectangle;
    for (const House house : SharedHouses(roof)) {
        DigitList locked;
        for (const int digit : digits)
            if (std::ranges::equal(CellsWithNote(board, house, digit), roof))
                locked.Add(digit);
        // With both digits bound to the roof, neither is free to leave.
        if (locked.size() != 1)
            continue;
        const DigitList other = digits.Without(locked);
        if (!board.CanFill(roof[0], other[0]) || !board.CanFill(roof[1], other[0]))
            continue;

        // A possible roof holds both digits in one cell, so there is always a note to remove.
        SolutionChain chain = ChainWithFloor(rectangle);
        chain.AddKeyHouse(house);
        for (const int cell : roof) {
            chain.AddElicitCandidate(cell, locked);
            // A roof cell may lack the other digit, so only a note that is really there is listed
            // for removal.
            chain.AddExcludeCandidate(cell, other.CommonWith(board.GetCandidates(cell)));
        }
        return chain;
    }
    return std::nullopt;
}

struct TypeSearch {
    UniqueType type;
    Finding (*find)(const Sudoku&, const Rectangle&);
};

// The order matters: the types are tried from first to last, and the first that finds something
// gives the hint its name.
constexpr std::array TYPE_SEARCHES{
    TypeSearch{UniqueType::TYPE_1, FindUniqueType1},
    TypeSearch{UniqueType::TYPE_2, FindUniqueType2},
    TypeSearch{UniqueType::TYPE_3, FindUniqueType3},
    TypeSearch{UniqueType::TYPE_4, FindUniqueType4},
};

// A roof with nothing but the two digits cannot break the pattern: the board has two solutions.
bool IsDeadly(const Sudoku& board, const Rectangle& rectangle) {
    return std::ranges::all_of(rectangle.roof,
                               [&](int cell) { return board.GetCandidates(cell).HasSameDigits(rectangle.digits); });
}

} // namespace

// Empty until a type has been tried. After a search without result it names the last type tried,
// so it is meaningful only after a finding.
std::string UniqueSolution::solutionName() const {
    switch (_uniqueType) {
        case UniqueType::TYPE_1:
            return GameText::SUDOKU_S_UNIQUE_RECTANGLE_TYPE_1();
        case UniqueType::TYPE_2:
            return GameText::SUDOKU_S_UNIQUE_RECTANGLE_TYPE_2();
        case UniqueType::TYPE_3:
            return GameText::SUDOKU_S_UNIQUE_RECTANGLE_TYPE_3();
        case UniqueType::TYPE_4:
            return GameText::SUDOKU_S_UNIQUE_RECTANGLE_TYPE_4();
        case UniqueType::TYPE_NONE:
            break;
    }
    return {};
}

Finding UniqueSolution::Find(const Sudoku& board) {
    const auto checkFloor = [&](CellPair floor, const DigitList& digits) -> Finding {
        const auto rectangle = FindRectangle(board, floor, digits);
        if (!rectangle || IsDeadly(board, *rectangle))
            return std::nullopt;
        return FindFirst(TYPE_SEARCHES, [&](const TypeSearch& search) {
            // Set before the attempt, so that it still names the right type when the search stops
            // there.
            _uniqueType = search.type;
            return search.find(board, *rectangle);
        });
    };
    return FindFirstOfPairs(DIGITS, [&](int low, int high) {
        const DigitList digits{low, high};
        Cells floorCells;
        for (const SudokuNode& node : board.nodes())
            if (node.lstCandidate.HasSameDigits(digits))
                floorCells.push_back(node.index);
        return FindFirstOfPairs(floorCells, [&](int a, int b) { return checkFloor({a, b}, digits); });
    });
}

} // namespace mirvel::sudoku
