/*
 * Searches for four patterns built on strong links, that is, houses with exactly two places left
 * for a digit. Three of them pair two links, turn them so that the heads meet, and let Conclude
 * remove the digit from cells that see both tails. The empty rectangle instead joins one link with
 * a block and removes the digit from a single target cell. The first pattern that removes
 * something becomes the finding.
 */
#include "games/sudoku/model/techniques/SingleDigitChains.h"

#include "framework/text/GameText.h"
#include "games/sudoku/model/solver/Patterns.h"

namespace mirvel::sudoku {
namespace {

// Two links, each turned so that its `first` is the head and its `second` the tail.
struct JoinedLinks {
    StrongLink a;
    StrongLink b;
};

// The first way of turning the links in which the heads meet. Links that share a cell end the search.
std::optional<JoinedLinks> Join(StrongLink a, StrongLink b, const auto& headsMeet) {
    // Up to four turnings are tried: `a` as given with both directions of `b`, then `a` reversed
    // with both. The caller can thus pass links in either direction and still read `first` as the
    // head.
    for (const StrongLink turnedA : {a, a.Reversed()}) {
        for (const StrongLink turnedB : {b, b.Reversed()}) {
            if (turnedA.first == turnedB.first || turnedA.second == turnedB.second)
                return std::nullopt;
            if (headsMeet(turnedA.first, turnedB.first))
                return JoinedLinks{turnedA, turnedB};
        }
    }
    return std::nullopt;
}

// The key houses are the house of `kindA` around the first head and the one of `kindB` around the second.
Finding Conclude(const Sudoku& board, const JoinedLinks& links, int digit, HouseKind kindA, HouseKind kindB) {
    const auto& [a, b] = links;
    // Heads come before tails, and the table keeps the order of adding, so the pattern's notes are
    // listed in that order too.
    const std::array pattern{a.first, b.first, a.second, b.second};
    SolutionChain chain;
    if (!ExcludeSeenByBoth(chain, board, a.second, b.second, digit, pattern))
        return std::nullopt;
    chain.AddElicitCandidate(digit);
    chain.AddKeyHouse(House::Of(kindA, a.first));
    chain.AddKeyHouse(House::Of(kindB, b.first));
    for (const int cell : pattern)
        chain.AddElicitCandidate(cell, digit);
    return chain;
}

// Exactly one pair of ends must be level. With row links r2c3-r2c7 and r6c3-r6c8 the firsts share
// column 3 and become the heads, while the tails r2c7 and r6c8 clear cells such as r1c8 and r4c7.
// If both pairs are level, there are no uneven roofs to use; if neither is, the heads do not meet.
Finding CheckSkyscraper(const Sudoku& board, HouseKind line, StrongLink a, StrongLink b, int digit) {
    const bool firstsAreLevel = ShareHouse(Across(line), a.first, b.first);
    const bool secondsAreLevel = ShareHouse(Across(line), a.second, b.second);
    if (firstsAreLevel == secondsAreLevel)
        return std::nullopt;
    // When the seconds are the level ends, both links are reversed together, so that Conclude
    // still finds the heads in `first`.
    const auto links = firstsAreLevel ? JoinedLinks{a, b} : JoinedLinks{a.Reversed(), b.Reversed()};
    return Conclude(board, links, digit, line, line);
}

// For example, the row link r2c2-r2c8 and the column link r1c3-r7c3 have heads r2c2 and r1c3 in
// one block. The tails r2c8 and r7c3 both see r7c8, which loses the digit.
Finding CheckStringKite(const Sudoku& board, StrongLink inRow, StrongLink inCol, int digit) {
    const auto links = Join(inRow, inCol, [](int a, int b) { return ShareHouse(HouseKind::BLOCK, a, b); });
    return links ? Conclude(board, *links, digit, HouseKind::ROW, HouseKind::COL) : std::nullopt;
}

Finding CheckTurbotFish(const Sudoku& board, StrongLink inBlock, StrongLink inLine, int digit) {
    const auto links = Join(inBlock, inLine, [](int a, int b) {
        return ShareHouse(HouseKind::ROW, a, b) || ShareHouse(HouseKind::COL, a, b);
    });
    if (!links)
        return std::nullopt;
    // The key line of the second link is taken across the line that the heads share. For example,
    // the block link r2c3-r1c1 and the column link r2c7-r8c7 have heads in row 2, so the key
    // houses are the block of r2c3 and column 7, and r8c1 can lose the digit.
    const bool headsShareRow = ShareHouse(HouseKind::ROW, links->a.first, links->b.first);
    return Conclude(board, *links, digit, HouseKind::BLOCK, headsShareRow ? HouseKind::COL : HouseKind::ROW);
}

std::vector<StrongLink> FindLinksSpanningBlocks(const Sudoku& board, HouseKind line, int digit) {
    std::vector<StrongLink> links = FindStrongLinks(board, line, digit);
    // A link inside one block would not do for the empty rectangle: its tail would look into the
    // same block as its head, so the target would lie in the examined block and could be the very
    // place of the digit.
    std::erase_if(links, [](StrongLink link) { return !link.SpansBlocks(); });
    return links;
}

// If the link's head takes the digit, the block is left with one line for it: the arm. So either the
// arm or the link's tail has the digit, and the cell where they cross does not.
Finding CheckEmptyRectangle(const Sudoku& board, HouseKind line, StrongLink link, House block, int digit) {
    // With the row link r2c2-r2c8 and block places r4c2, r5c1 and r5c3, column 2 takes out r4c2.
    // The arm is then r5c1 and r5c3 on row 5, and the target is r5c8, where row 5 meets the tail's
    // column.
    const Cells places = CellsWithNote(board, block, digit);
    Cells arm = places;
    std::erase_if(arm, [&](int cell) { return ShareHouse(Across(line), cell, link.first); });
    // Without an arm the block has no place left outside the head's sight line, so there is no
    // line to cross with the tail. The test must also come before `arm.front()`.
    if (arm.empty())
        return std::nullopt;

    const House armLine = House::Of(line, arm.front());
    const int target = CellLevelWith(armLine, link.second);
    // The arm line is drawn through the first arm cell only, so the others have to be checked
    // against it. One cell off the line would leave the digit another place, and the target could
    // keep it.
    const bool isStraight = std::ranges::all_of(arm, [&](int cell) { return armLine.Contains(cell); });
    if (!isStraight || !board.HasCandidate(target, digit))
        return std::nullopt;

    SolutionChain chain;
    chain.AddExcludeCandidate(target, digit);
    chain.AddElicitCandidate(link.first, digit);
    chain.AddElicitCandidate(link.second, digit);
    for (const int cell : places)
        chain.AddKeyCandidate(cell, digit);
    return chain;
}

// Tries the two other blocks that the head looks into across its line.
Finding FindEmptyRectangle(const Sudoku& board, HouseKind line, StrongLink link, int digit) {
    const auto sightLine = House::Of(Across(line), link.first).cells();
    // Steps of BLOCK_SIDE land once in each block that the sight line passes through; the head's
    // own block is then skipped.
    for (int position = 0; position < PLACE; position += BLOCK_SIDE) {
        const House block = House::Of(HouseKind::BLOCK, sightLine[position]);
        if (!block.Contains(link.first))
            if (Finding finding = CheckEmptyRectangle(board, line, link, block, digit))
                return finding;
    }
    return std::nullopt;
}

} // namespace

std::string SkyscraperSolution::solutionName() const {
    return GameText::SUDOKU_S_SKYSCRAPER();
}

Finding SkyscraperSolution::Find(const Sudoku& board) {
    return FindFirstOfProduct(LINE_KINDS, DIGITS, [&](HouseKind line, int digit) {
        return FindFirstOfPairs(FindStrongLinks(board, line, digit),
                                [&](StrongLink a, StrongLink b) { return CheckSkyscraper(board, line, a, b, digit); });
    });
}

std::string StringKiteSolution::solutionName() const {
    return GameText::SUDOKU_S_STRING_KITE_2();
}

Finding StringKiteSolution::Find(const Sudoku& board) {
    return FindFirst(DIGITS, [&](int digit) {
        return FindFirstOfProduct(
            FindStrongLinks(board, HouseKind::ROW, digit), FindStrongLinks(board, HouseKind::COL, digit),
            [&](StrongLink inRow, StrongLink inCol) { return CheckStringKite(board, inRow, inCol, digit); });
    });
}

std::string TurbotFishSolution::solutionName() const {
    return GameText::SUDOKU_S_TURBOT_FISH();
}

Finding TurbotFishSolution::Find(const Sudoku& board) {
    return FindFirst(DIGITS, [&](int digit) {
        // Row and column links go into one list, so every block link is compared with both kinds.
        std::vector<StrongLink> inLines;
        for (const HouseKind line : LINE_KINDS)
            std::ranges::copy(FindLinksSpanningBlocks(board, line, digit), std::back_inserter(inLines));
        return FindFirstOfProduct(
            FindStrongLinks(board, HouseKind::BLOCK, digit), inLines,
            [&](StrongLink inBlock, StrongLink inLine) { return CheckTurbotFish(board, inBlock, inLine, digit); });
    });
}

std::string EmptyRectangleSolution::solutionName() const {
    return GameText::SUDOKU_S_EMPTY_RECTANGLE();
}

Finding EmptyRectangleSolution::Find(const Sudoku& board) {
    return FindFirstOfProduct(LINE_KINDS, DIGITS, [&](HouseKind line, int digit) {
        return FindFirst(FindLinksSpanningBlocks(board, line, digit), [&](StrongLink link) {
            Finding finding = FindEmptyRectangle(board, line, link, digit);
            // The check looks for blocks only from the link's head, so the link is tried again
            // with its ends exchanged.
            return finding ? finding : FindEmptyRectangle(board, line, link.Reversed(), digit);
        });
    });
}

} // namespace mirvel::sudoku
