/*
 * Searches for the X-Wing, W-Wing, XY-Wing and XYZ-Wing. The first two start from strong links,
 * the two places a digit has in a line, and go through both line kinds and all digits. The other
 * two share FindPivotWing and differ only in the number of notes the pivot has. Each check
 * collects the eliminations first and gives up if there are none, so a finding always removes a
 * note; the cells to highlight are added after that.
 */
#include "games/sudoku/model/techniques/Wings.h"

#include "framework/text/GameText.h"
#include "games/sudoku/model/solver/Patterns.h"

namespace mirvel::sudoku {
namespace {

// Both links are of the same digit and line kind, and their ends must pair up first with first and
// second with second. If 4 has only columns 3 and 8 in rows 2 and 6, it takes one corner in each
// column and leaves the rest of both.
Finding CheckXWing(const Sudoku& board, HouseKind line, StrongLink a, StrongLink b, int digit) {
    const HouseKind across = Across(line);
    if (!ShareHouse(across, a.first, b.first) || !ShareHouse(across, a.second, b.second))
        return std::nullopt;

    const std::array corners{a.first, a.second, b.first, b.second};
    SolutionChain chain;
    // The ends of one link are enough, because those of the other lie in the same two cross lines.
    for (const int corner : {a.first, a.second})
        ExcludeFromHouse(chain, board, House::Of(across, corner), {digit}, corners);
    if (!chain.HasEliminations())
        return std::nullopt;

    chain.AddElicitCandidate(digit);
    for (const int corner : corners) {
        chain.AddKeyHouse(House::Of(line, corner));
        chain.AddElicitCandidate(corner, digit);
    }
    return chain;
}

// The cells with exactly these notes that see a link's end from across its line or from its block.
Cells FindWWingCells(const Sudoku& board, HouseKind line, int end, const DigitList& notes) {
    // The link's own line is left out: apart from the two ends, no cell there has the digit.
    Cells cells = PeerList(end, std::array{Across(line), HouseKind::BLOCK});
    std::erase_if(cells, [&](int cell) { return cell == end || !board.GetCandidates(cell).HasSameDigits(notes); });
    return cells;
}

// One end of the link is the digit, and the wing that sees it is then left with w. For a link of 4
// and wings {4, 9}, one wing is 9, so 9 leaves the cells that see both.
Finding CheckWWing(const Sudoku& board, HouseKind line, StrongLink link, int digit, int w) {
    if (w == digit)
        return std::nullopt;
    const DigitList notes{digit, w};
    const Cells firstWings = FindWWingCells(board, line, link.first, notes);
    if (firstWings.empty())
        return std::nullopt;
    const Cells secondWings = FindWWingCells(board, line, link.second, notes);

    // One cell may serve as both wings: it sees both ends, so it is w itself.
    return FindFirstOfProduct(firstWings, secondWings, [&](int a, int b) -> Finding {
        SolutionChain chain;
        if (!ExcludeSeenByBoth(chain, board, a, b, w, std::array{link.first, link.second, a, b}))
            return std::nullopt;
        chain.AddElicitCandidate(notes);
        chain.AddKeyHouse(House::Of(line, link.first));
        for (const int end : {link.first, link.second})
            chain.AddElicitCandidate(end, digit);
        for (const int wing : {a, b}) {
            chain.AddElicitCandidate(wing, notes);
            chain.AddKeyCandidate(wing, w);
        }
        return chain;
    });
}

// The shape that the XY-Wing and the XYZ-Wing have in common.
struct PivotWing {
    int pivot;
    int lineWing; // {x, z}: in line with the pivot, in another block
    int nearWing; // {y, z}: sees the pivot and not the other wing
    int x;
    int y;
    int z;
};

// One cell of the pattern is z, so z leaves the cells that see every pattern cell with that note.
// In an XY-Wing these are the wings; in an XYZ-Wing the pivot counts too.
Finding ConcludePivotWing(const Sudoku& board, const PivotWing& wing) {
    const bool pivotHasZ = board.HasCandidate(wing.pivot, wing.z);
    const std::array pattern{wing.pivot, wing.lineWing, wing.nearWing};

    SolutionChain chain;
    for (const int cell : PeerList(wing.lineWing)) {
        // The loop already runs over cells that see the line wing. For the pivot the block test is
        // enough: the line wing is in another block and the near wing off its line, so a cell that
        // sees all three can only lie in the pivot's block.
        const bool seesEveryZ =
            Sees(cell, wing.nearWing) && (!pivotHasZ || ShareHouse(HouseKind::BLOCK, cell, wing.pivot));
        if (seesEveryZ && board.HasCandidate(cell, wing.z) && !Includes(pattern, cell))
            chain.AddExcludeCandidate(cell, wing.z);
    }
    if (!chain.HasEliminations())
        return std::nullopt;

    const DigitList digits{wing.x, wing.y, wing.z};
    chain.AddElicitCandidate(digits);
    for (const int cell : pattern) {
        // A cell is marked with just the digits it holds; the pivot of an XY-Wing, for one, has no
        // z.
        chain.AddElicitCandidate(cell, digits.CommonWith(board.GetCandidates(cell)));
        if (board.HasCandidate(cell, wing.z))
            chain.AddKeyCandidate(cell, wing.z);
    }
    return chain;
}

// Wings {2, 8} and {5, 8} give z = 8, x = 2 and y = 5. Both have two notes, so with exactly one in
// common each has one left over to index. The same cell passed as both wings has two in common and
// fails.
Finding CheckPivotWing(const Sudoku& board, int pivot, int lineWing, int nearWing) {
    const DigitList& lineNotes = board.GetCandidates(lineWing);
    const DigitList& nearNotes = board.GetCandidates(nearWing);
    // Wings that see each other would stand in one line with the pivot, which is a naked triple
    // and breaks what ConcludePivotWing assumes about blocks.
    if (lineNotes.CountCommon(nearNotes) != 1 || Sees(lineWing, nearWing))
        return std::nullopt;

    const int z = lineNotes.CommonWith(nearNotes)[0];
    const int x = lineNotes.Without(nearNotes)[0];
    const int y = nearNotes.Without(lineNotes)[0];
    // For x = 2, y = 5 and z = 8 this accepts a pivot {2, 5} as well as {2, 5, 8}; the caller's
    // note count decides which can occur.
    if (!board.GetCandidates(pivot).Without({z}).HasSameDigits({x, y}))
        return std::nullopt;
    return ConcludePivotWing(board, {pivot, lineWing, nearWing, x, y, z});
}

Finding FindPivotWing(const Sudoku& board, int pivotNoteCount) {
    const Cells bivalues = CellsWithNoteCount(board, 2);
    return FindFirst(CellsWithNoteCount(board, pivotNoteCount), [&](int pivot) {
        Cells lineWings;
        Cells nearWings;
        for (const int cell : bivalues) {
            // A pivot with two notes is in the list of bivalues itself.
            if (cell == pivot || !Sees(cell, pivot))
                continue;
            nearWings.push_back(cell);
            // Two wings inside the pivot's block would see each other, so one wing has to lie
            // outside, and that one takes the role of line wing.
            if (!ShareHouse(HouseKind::BLOCK, cell, pivot))
                lineWings.push_back(cell);
        }
        return FindFirstOfProduct(lineWings, nearWings, [&](int lineWing, int nearWing) {
            return CheckPivotWing(board, pivot, lineWing, nearWing);
        });
    });
}

} // namespace

std::string XWingSolution::solutionName() const {
    return GameText::SUDOKU_S_X_WING();
}

Finding XWingSolution::Find(const Sudoku& board) {
    return FindFirstOfProduct(LINE_KINDS, DIGITS, [&](HouseKind line, int digit) {
        return FindFirstOfPairs(FindStrongLinks(board, line, digit),
                                [&](StrongLink a, StrongLink b) { return CheckXWing(board, line, a, b, digit); });
    });
}

std::string WWingSolution::solutionName() const {
    return GameText::SUDOKU_S_W_WING();
}

Finding WWingSolution::Find(const Sudoku& board) {
    return FindFirstOfProduct(LINE_KINDS, DIGITS, [&](HouseKind line, int digit) {
        return FindFirstOfProduct(FindStrongLinks(board, line, digit), DIGITS,
                                  [&](StrongLink link, int w) { return CheckWWing(board, line, link, digit, w); });
    });
}

std::string XYWingSolution::solutionName() const {
    return GameText::SUDOKU_S_XY_WING();
}

Finding XYWingSolution::Find(const Sudoku& board) {
    // Two notes leave no room for z in the pivot, so it matters only that a cell sees both wings.
    return FindPivotWing(board, 2);
}

std::string XYZWingSolution::solutionName() const {
    return GameText::SUDOKU_S_XYZ_WING();
}

Finding XYZWingSolution::Find(const Sudoku& board) {
    // With three notes the pivot itself may be z, which narrows the eliminations to its block.
    return FindPivotWing(board, 3);
}

} // namespace mirvel::sudoku
