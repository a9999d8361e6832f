/*
 * Checks each solving technique by itself, on small boards drawn to hold just its pattern. A board
 * is built from givens or from a full set of notes that is then thinned out, Solver::TrySolve is
 * asked for one technique, and the resulting chain is turned into short strings that are compared
 * with the table in Cases. The step's final board is also compared with one worked out from the
 * chain by Applied. Further tests cover patterns that just miss and the cells named by a hidden
 * single found by sight.
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "games/sudoku/model/solver/Solver.h"
#include "tests/games/sudoku/Boards.h"

namespace mirvel::sudoku {
namespace {

using enum SolutionType;
using testing::ElementsAre;

constexpr House Block(int number) {
    return {HouseKind::BLOCK, number};
}
constexpr House Row(int number) {
    return {HouseKind::ROW, number};
}
constexpr House Col(int number) {
    return {HouseKind::COL, number};
}

// Draws a pattern on a board on which every cell starts with all nine notes.
class Notes {
public:
    // The board has no digits, so AutoCandidate gives each cell the notes 1 to 9.
    Notes() { _board.AutoCandidate(); }

    // Replaces the cell's notes, whatever earlier calls left there. The order of calls therefore
    // matters: a Cell after a Confine can bring a confined digit back, which the near miss with
    // two roofs relies on.
    Notes& Cell(int cell, DigitList notes) {
        _board.GetNode(At(cell)).lstCandidate = notes;
        return *this;
    }

    // Within the house, the digits stay only in these cells.
    Notes& Confine(DigitList digits, House house, std::vector<int> cells) {
        // Takes the digits from the other cells of the house and leaves the named cells as they
        // are. Confine({4}, Block(1), {21, 22}) strikes 4 from seven cells, while 21 and 22 keep
        // all their notes. Cells are given as row and column but the house yields indices, hence
        // At.
        for (const int index : house.cells())
            if (std::ranges::none_of(cells, [&](int cell) { return At(cell) == index; }))
                _board.GetNode(index).lstCandidate = _board.GetCandidates(index).Without(digits);
        return *this;
    }

    // Left implicit so that a chain of calls can stand directly where a Sudoku is wanted. It hands
    // out a copy.
    operator Sudoku() const { return _board; }

private:
    Sudoku _board;
};

// The floor {1, 2} in row 1, with row 2 as its only possible roof.
Notes Rectangle(DigitList left, DigitList right) {
    // Cells 11 and 14 form the floor, 21 and 24 the roof, across blocks 1 and 2. Taking 1 and 2
    // out of the rest of column 1 is what rules out other roofs: otherwise 31 and 34, with all
    // their notes, would serve as well.
    return Notes().Confine({1, 2}, Col(1), {11, 21}).Cell(11, {1, 2}).Cell(14, {1, 2}).Cell(21, left).Cell(24, right);
}

// "23:5 28:57": each cell with its digits, in the table's order.
std::string Describe(const CandidateTable& table) {
    // Neither cells nor digits are sorted, so the expected strings also pin the order in which a
    // technique reports them, as in "31:72 32:27".
    std::vector<std::string> entries;
    for (const auto& [cell, digits] : table)
        entries.push_back(
            fmt::format("{}{}:{}", SudokuTool::GetNodeRow(cell), SudokuTool::GetNodeCol(cell), fmt::join(digits, "")));
    return fmt::to_string(fmt::join(entries, " "));
}

// "b1 r2 r7"
std::string Describe(const std::vector<int>& blocks, const std::vector<int>& rows, const std::vector<int>& cols) {
    std::vector<std::string> names;
    // A zero stands for a house that is not set and is dropped: {1}, {0}, {0} gives "b1".
    for (const auto& [letter, numbers] : {std::pair('b', blocks), std::pair('r', rows), std::pair('c', cols)})
        for (const int number : numbers)
            if (number != 0)
                names.push_back(fmt::format("{}{}", letter, number));
    return fmt::to_string(fmt::join(names, " "));
}

// One expected result. Fields left out are compared too: their empty string demands that the chain
// has nothing of that sort.
struct Case {
    SolutionType type;
    // Several patterns can share one type and differ only in name: SUBSETS covers pairs, triples
    // and quadruples, naked and hidden, and UNIQUE covers four kinds of rectangle.
    std::string name;
    Sudoku board;
    // The placed digit as "cell:digit". In the naked single by givens, row 5 holds 1, 2, 3, column
    // 5 holds 4, 5, 6 and block 5 adds 7 and 8, so 55 must be 9.
    std::string places = "";
    // The notes to strike. In the XY-Wing, 11 is 1 or 2, which makes either 22 or 15 a 3, so 3
    // goes from the cells that see both: 24, 25, 26 by row 2 and block 2, 12 and 13 by row 1 and
    // block 1.
    std::string removes = "";
    // The houses in which the pattern was noticed. With single notes in both 14 and 22 the answer
    // is 22 in b1, so blocks count before the order of rows: 14 lies in block 2.
    std::string checkHouses = "";
    // The houses that carry the argument. The naked pair in 31 and 32 shares both block 1 and row
    // 3, so both are named and both lose their 2s and 7s.
    std::string keyHouses = "";
    // The cells and notes that form the pattern. Singles found from the digits can leave it empty:
    // the full house in block 3 does, whereas the one in column 2 reports "52:5".
    std::string pattern = "";
    // Notes marked apart from the pattern. In the XY-Wing they are the 3s of the two wings, the
    // digit that is then struck elsewhere.
    std::string keyNotes = "";
};

// clang-format off
std::vector<Case> Cases() {
    // Each board is drawn so that the removals can be worked out by hand. In the Skyscraper, 3 has
    // two places in columns 2 and 6, and 92 and 96 share row 9. At most one of those is 3, so 52
    // or 66 is, and the cells seeing both, 61, 63, 54 and 55, lose it. In the third rectangle 6 is
    // already confined to 24 and 27, so the pair 5 and 6 has only 5s left to strike.
    return {
        {.type = FULL_HOUSE, .name = "Full House", .board = Sudoku(SolvedExcept({19, 55}).code),
         .places = "19:9", .checkHouses = "b3"},
        {.type = FULL_HOUSE, .name = "Full House",
         .board = WithGivens({{12, 1}, {22, 2}, {32, 3}, {42, 4}, {62, 6}, {72, 7}, {82, 8}, {92, 9}}),
         .places = "52:5", .checkHouses = "c2", .pattern = "52:5"},
        {.type = NAKED_SINGLE, .name = "Naked Single",
         .board = WithGivens({{51, 1}, {52, 2}, {59, 3}, {15, 4}, {25, 5}, {95, 6}, {44, 7}, {66, 8}}),
         .places = "55:9", .checkHouses = "b5 r5 c5"},
        {.type = NAKED_SINGLE, .name = "Naked Single", .board = Notes().Cell(14, {3}).Cell(22, {7}),
         .places = "22:7", .checkHouses = "b1", .pattern = "22:7"},
        {.type = HIDDEN_SINGLE, .name = "Hidden Single", .board = WithGivens({{24, 7}, {37, 7}, {42, 7}, {73, 7}}),
         .places = "11:7", .checkHouses = "b1", .keyHouses = "r2 r3 c2 c3"},
        {.type = HIDDEN_SINGLE, .name = "Hidden Single", .board = Notes().Confine({7}, Row(5), {53}),
         .places = "53:7", .checkHouses = "r5", .pattern = "53:7"},

        {.type = LOCKED_CANDIDATES, .name = "Locked Candidates Type1", .board = Notes().Confine({4}, Block(1), {21, 22}),
         .removes = "24:4 25:4 26:4 27:4 28:4 29:4", .checkHouses = "b1", .keyHouses = "r2", .pattern = "21:4 22:4"},
        {.type = LOCKED_CANDIDATES, .name = "Locked Candidates Type2", .board = Notes().Confine({6}, Row(4), {44, 45}),
         .removes = "54:6 55:6 56:6 64:6 65:6 66:6", .checkHouses = "r4", .keyHouses = "b5", .pattern = "44:6 45:6"},

        {.type = SUBSETS, .name = "Naked Pair", .board = Notes().Cell(31, {7, 2}).Cell(32, {2, 7}),
         .removes = "11:27 12:27 13:27 21:27 22:27 23:27 33:27 34:27 35:27 36:27 37:27 38:27 39:27",
         .checkHouses = "b1", .keyHouses = "b1 r3", .pattern = "31:72 32:27"},
        {.type = SUBSETS, .name = "Hidden Pair", .board = Notes().Confine({1, 2}, Block(1), {11, 22}).Cell(22, {1, 2}),
         .removes = "11:3456789", .checkHouses = "b1", .pattern = "22:12 11:12"},
        {.type = SUBSETS, .name = "Naked Triple", .board = Notes().Cell(11, {1, 2}).Cell(14, {2, 3}).Cell(17, {1, 3}),
         .removes = "12:123 13:123 15:123 16:123 18:123 19:123",
         .checkHouses = "r1", .keyHouses = "r1", .pattern = "11:12 14:23 17:13"},
        {.type = SUBSETS, .name = "Hidden Triple", .board = Notes().Confine({1, 2, 3}, Col(1), {11, 41, 71}),
         .removes = "11:456789 41:456789 71:456789", .checkHouses = "c1", .pattern = "11:123 41:123 71:123"},
        {.type = SUBSETS, .name = "Naked Quadruple",
         .board = Notes().Cell(11, {1, 2}).Cell(14, {2, 3}).Cell(17, {3, 4}).Cell(18, {1, 4}),
         .removes = "12:1234 13:1234 15:1234 16:1234 19:1234",
         .checkHouses = "r1", .keyHouses = "r1", .pattern = "11:12 14:23 17:34 18:14"},
        {.type = SUBSETS, .name = "Hidden Quadruple", .board = Notes().Confine({1, 2, 3, 4}, Row(1), {11, 12, 14, 17}),
         .removes = "11:56789 12:56789 14:56789 17:56789",
         .checkHouses = "r1", .pattern = "11:1234 12:1234 14:1234 17:1234"},

        {.type = X_WING, .name = "X-Wing", .board = Notes().Confine({5}, Row(2), {23, 28}).Confine({5}, Row(7), {73, 78}),
         .removes = "13:5 33:5 43:5 53:5 63:5 83:5 93:5 18:5 38:5 48:5 58:5 68:5 88:5 98:5",
         .keyHouses = "r2 r7", .pattern = "23:5 28:5 73:5 78:5"},
        {.type = SKYSCRAPER, .name = "Skyscraper",
         .board = Notes().Confine({3}, Col(2), {52, 92}).Confine({3}, Col(6), {66, 96}),
         .removes = "61:3 63:3 54:3 55:3", .keyHouses = "c2 c6", .pattern = "92:3 96:3 52:3 66:3"},
        {.type = STRING_KITE, .name = "2-String Kite",
         .board = Notes().Confine({7}, Row(1), {12, 17}).Confine({7}, Col(1), {31, 81}),
         .removes = "87:7", .keyHouses = "r1 c1", .pattern = "12:7 31:7 17:7 81:7"},
        {.type = TURBOT_FISH, .name = "Turbot Fish",
         .board = Notes().Confine({9}, Block(1), {11, 33}).Confine({9}, Col(7), {17, 67}),
         .removes = "63:9", .keyHouses = "b1 c7", .pattern = "11:9 17:9 33:9 67:9"},
        {.type = EMPTY_RECTANGLE, .name = "Empty Rectangle",
         .board = Notes().Confine({2}, Row(8), {82, 87}).Confine({2}, Block(1), {12, 22, 31, 33}),
         .removes = "37:2", .pattern = "82:2 87:2", .keyNotes = "12:2 22:2 31:2 33:2"},
        {.type = W_WING, .name = "W-Wing", .board = Notes().Confine({1}, Row(5), {52, 58}).Cell(12, {1, 2}).Cell(98, {2, 1}),
         .removes = "18:2 92:2", .keyHouses = "r5", .pattern = "52:1 58:1 12:12 98:12", .keyNotes = "12:2 98:2"},
        {.type = XY_WING, .name = "XY-Wing", .board = Notes().Cell(11, {1, 2}).Cell(15, {3, 2}).Cell(22, {1, 3}),
         .removes = "24:3 25:3 26:3 12:3 13:3", .pattern = "11:21 15:23 22:13", .keyNotes = "15:3 22:3"},
        {.type = XYZ_WING, .name = "XYZ-Wing", .board = Notes().Cell(11, {1, 2, 3}).Cell(15, {1, 3}).Cell(22, {2, 3}),
         .removes = "12:3 13:3", .pattern = "11:123 15:13 22:23", .keyNotes = "11:3 15:3 22:3"},

        {.type = UNIQUE, .name = "Unique Rectangle type 1", .board = Rectangle({1, 2}, {1, 2, 5}),
         .removes = "24:12", .pattern = "11:12 14:12 21:12"},
        {.type = UNIQUE, .name = "Unique Rectangle type 2", .board = Rectangle({1, 2, 7}, {1, 2, 7}),
         .removes = "22:7 23:7 25:7 26:7 27:7 28:7 29:7",
         .keyHouses = "r2", .pattern = "11:12 14:12 21:12 24:12", .keyNotes = "21:7 24:7"},
        {.type = UNIQUE, .name = "Unique Rectangle type 3",
         .board = Rectangle({1, 2, 5}, {1, 2, 6}).Cell(27, {5, 6}).Confine({6}, Row(2), {24, 27}),
         .removes = "22:5 23:5 25:5 26:5 28:5 29:5",
         .keyHouses = "r2", .pattern = "11:12 14:12 21:12 24:12", .keyNotes = "27:56 21:5 24:6"},
        {.type = UNIQUE, .name = "Unique Rectangle type 4",
         .board = Rectangle({1, 2, 5}, {1, 2, 6}).Confine({1}, Row(2), {21, 24}),
         .removes = "21:2 24:2", .keyHouses = "r2", .pattern = "11:12 14:12 21:1 24:1"},
    };
}
// clang-format on

Sudoku Applied(Sudoku board, const SolutionChain& chain) {
    // Works out from the chain alone which board the step must end in, as a check on solvedSudoku.
    // The board is taken by value, so the expected one stays as drawn. Steps that only strike
    // notes have NO_CELL here and place nothing.
    if (chain.elicitIndex != NO_CELL)
        board.FillNum(chain.elicitIndex, chain.elicitNum);
    for (const auto& [cell, digits] : chain.dicExcludeCandidate)
        board.GetNode(cell).lstCandidate = board.GetCandidates(cell).Without(digits);
    return board;
}

TEST(SudokuTechniques, EachFindsItsPatternAndExplainsIt) {
    for (const Case& expected : Cases()) {
        // The pattern is added because a name alone can stand for two cases, as with Full House.
        SCOPED_TRACE(expected.name + " " + expected.pattern);
        const SolutionPtr step = Solver::TrySolve(expected.board, expected.type);
        ASSERT_TRUE(step);
        const SolutionChain& chain = step->chain();
        // Stays empty for a step that places no digit, which gives the empty string that Case has
        // by default.
        CandidateTable placed;
        if (step->canElicitNum())
            placed[chain.elicitIndex] = {chain.elicitNum};

        EXPECT_EQ(step->solutionType(), expected.type);
        EXPECT_EQ(step->solutionName(), expected.name);
        EXPECT_EQ(Describe(placed), expected.places);
        EXPECT_EQ(Describe(chain.dicExcludeCandidate), expected.removes);
        // The three fields are single numbers, so each is wrapped as a list of one to fit the same
        // Describe as the key houses.
        EXPECT_EQ(Describe({chain.checkBlock}, {chain.checkRow}, {chain.checkCol}), expected.checkHouses);
        EXPECT_EQ(Describe(chain.lstKeyBlock, chain.lstKeyRow, chain.lstKeyCol), expected.keyHouses);
        EXPECT_EQ(Describe(chain.dicElicitCandidate), expected.pattern);
        EXPECT_EQ(Describe(chain.dicKeyCandidate), expected.keyNotes);
        // The step must also remember the board it started from unchanged, as the solver tests
        // replay solutions by it.
        EXPECT_TRUE(step->rawSudoku().IsEqual(expected.board));
        EXPECT_TRUE(step->solvedSudoku().IsEqual(Applied(expected.board, chain)));
    }
}

TEST(SudokuTechniques, NearMissesAreNoSteps) {
    // Each board breaks one condition of its technique. In the first, row 1 still lacks 8 and 9;
    // the 8 in 49 settles which goes where, but two open cells are no full house. The skewed
    // X-Wing has its second ends in columns 8 and 9. In the kite both lines meet in 11, so there
    // are no two separate cells to link them. A rectangle with only 1 and 2 in all four corners
    // leaves nothing to tell its two solutions apart, and rows 1 and 5 would spread one over four
    // blocks.
    const std::tuple<SolutionType, const char*, Sudoku> misses[]{
        {FULL_HOUSE, "two cells left",
         WithGivens({{11, 1}, {12, 2}, {13, 3}, {14, 4}, {15, 5}, {16, 6}, {17, 7}, {49, 8}})},
        {LOCKED_CANDIDATES, "nothing to remove",
         Notes().Confine({4}, Block(1), {21, 22}).Confine({4}, Row(2), {21, 22})},
        {LOCKED_CANDIDATES, "not in line", Notes().Confine({4}, Block(1), {11, 22})},
        {X_WING, "skewed", Notes().Confine({5}, Row(2), {23, 28}).Confine({5}, Row(7), {73, 79})},
        {X_WING, "a third place", Notes().Confine({5}, Row(2), {23, 28, 29}).Confine({5}, Row(7), {73, 78})},
        {SKYSCRAPER, "an X-Wing", Notes().Confine({5}, Row(2), {23, 28}).Confine({5}, Row(7), {73, 78})},
        {STRING_KITE, "a shared cell", Notes().Confine({7}, Row(1), {11, 17}).Confine({7}, Col(1), {11, 81})},
        {EMPTY_RECTANGLE, "no arm", Notes().Confine({2}, Row(8), {82, 87}).Confine({2}, Block(1), {12, 22})},
        {XY_WING, "wings that see each other", Notes().Cell(11, {1, 2}).Cell(15, {2, 3}).Cell(12, {1, 3})},
        {XYZ_WING, "no wing in the block", Notes().Cell(11, {1, 2, 3}).Cell(15, {1, 3}).Cell(51, {2, 3})},
        {UNIQUE, "two solutions", Rectangle({1, 2}, {1, 2})},
        {UNIQUE, "two roofs", Rectangle({1, 2, 7}, {1, 2, 7}).Cell(31, {1, 2, 3})},
        {UNIQUE, "four blocks", Rectangle({3, 4}, {3, 4}).Cell(51, {1, 2, 7}).Cell(54, {1, 2, 7})},
    };
    // TrySolve returns an empty pointer when the technique finds nothing, and the phrase tells
    // which miss was taken for a hit.
    for (const auto& [type, why, board] : misses)
        EXPECT_FALSE(Solver::TrySolve(board, type)) << why;
}

TEST(SudokuTechniques, AHiddenSingleBySightNamesTheDigitsThatRuleOutEachCell) {
    const SolutionPtr step = Solver::TrySolve(WithGivens({{24, 7}, {37, 7}, {42, 7}, {73, 7}, {33, 1}}), HIDDEN_SINGLE);
    ASSERT_TRUE(step);
    const SolutionChain& chain = step->chain();
    ASSERT_EQ(chain.dicExcludeIndex.size(), 7U); // the block without the answer and the given
    // Cell 22 is ruled out twice, by the 7 in 24 along row 2 and by the 7 in 42 along column 2.
    // Both must be named, in this order.
    EXPECT_THAT(*chain.dicExcludeIndex.Find(At(22)), ElementsAre(At(24), At(42)));
    EXPECT_TRUE(chain.IsExcludeNode(At(12)) && !chain.IsExcludeNode(At(11)));
    // The 7 in 73 counts as a reason because it closes column 3. The 1 in 33 merely fills its cell
    // and must not be marked.
    EXPECT_TRUE(chain.IsElicitNode(At(73)) && !chain.IsElicitNode(At(33)));
}

} // namespace
} // namespace mirvel::sudoku
