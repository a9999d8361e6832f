/*
 * Makes and checks the boards of two fixed sudoku lessons. A draft fills a random grid and blanks
 * the cells that a layout marks, so the places are fixed and the digits vary. The checks work on
 * the stage alone, without the layouts, and also accept other blanks that keep to the lesson's
 * rules.
 */
#include "tools/stages/sudoku/Lessons.h"

#include "tools/stages/sudoku/Backtracking.h"

namespace mirvel::sudoku {
namespace {

constexpr int MAX_BLANKS_IN_CENTRE = 3;
// The blocks that share rows or columns with block 1.
constexpr std::array SECOND_LESSON_BLOCKS{2, 3, 4, 7};

using Layout = std::array<std::string_view, PLACE>;

// clang-format off
constexpr Layout FIRST_LESSON{
    "######.##",
    "#.#######",
    "#########",
    "###.#.###",
    "#########",
    "###.#####",
    ".########",
    "#########",
    "#########",
};

// One blank per row of blocks 2 and 3, and per column of blocks 4 and 7.
constexpr Layout SECOND_LESSON{
    "####.###.",
    "#####..##",
    "###.###.#",
    "#.#######",
    "##.######",
    ".########",
    "##.######",
    ".########",
    "#.#######",
};
// clang-format on

SudokuStage DraftLesson(const Layout& layout, Random& random) {
    const std::string answer = FillRandomGrid(random);
    SudokuStage stage{answer, answer};
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        if (layout[cell / PLACE][cell % PLACE] == Sudoku::EMPTY_MARK)
            stage.code[cell] = Sudoku::EMPTY_MARK;
    return stage;
}

int CountBlanks(const Sudoku& board, const auto& within) {
    return static_cast<int>(
        std::ranges::count_if(board.nodes(), [&](const SudokuNode& node) { return node.IsEmpty() && within(node); }));
}

// The blank's digit has no other place in its block, going by the lines that run to the first block alone.
bool IsHiddenSingleAlongLines(const Sudoku& board, const SudokuNode& blank, int digit) {
    // Blocks 2 and 3 lie in rows 1 to 3 and are judged by rows, blocks 4 and 7 by columns. Blanks
    // in other blocks must be turned away before this call.
    const bool besideFirstBlock = blank.row <= BLOCK_SIDE;
    return std::ranges::none_of(Sudoku::GetBlockNodes(blank.block), [&](int other) {
        const bool fits = besideFirstBlock ? board.CanFillInRow(other, digit) : board.CanFillInCol(other, digit);
        return other != blank.index && board.GetNode(other).IsEmpty() && fits;
    });
}

} // namespace

SudokuStage DraftFirstLesson(Random& random) {
    return DraftLesson(FIRST_LESSON, random);
}

Result<> CheckFirstLesson(const SudokuStage& stage) {
    const Sudoku board(stage.code);
    const int inBlock = CountBlanks(board, [](const SudokuNode& node) { return node.block == 1; });
    // Block 1 is left out here and in the column, so that no blank is counted twice.
    const int inRow = CountBlanks(board, [](const SudokuNode& node) { return node.block != 1 && node.row == 1; });
    const int inCol = CountBlanks(board, [](const SudokuNode& node) { return node.block != 1 && node.col == 1; });
    const int inCentre = CountBlanks(board, [](const SudokuNode& node) { return node.block == 5; });
    if (inBlock != 1 || inRow != 1 || inCol != 1)
        return Fail("block 1, the rest of row 1 and the rest of column 1 need one blank each");
    if (inCentre < 1 || inCentre > MAX_BLANKS_IN_CENTRE)
        return Fail("block 5 needs 1 to {} blanks", MAX_BLANKS_IN_CENTRE);
    // The four counts do not overlap, so a larger total means a stray blank. FIRST_LESSON has 1 +
    // 1 + 1 + 3 = 6.
    if (std::ranges::count(stage.code, Sudoku::EMPTY_MARK) != inBlock + inRow + inCol + inCentre)
        return Fail("a blank lies where the lesson does not lead");
    return {};
}

SudokuStage DraftSecondLesson(Random& random) {
    return DraftLesson(SECOND_LESSON, random);
}

Result<> CheckSecondLesson(const SudokuStage& stage) {
    const Sudoku board(stage.code);
    for (const int block : SECOND_LESSON_BLOCKS)
        if (SudokuTool::IsBlockFullHouse(board, block))
            return Fail("block {} needs a blank", block);
    for (const SudokuNode& node : board.nodes()) {
        if (!node.IsEmpty())
            continue;
        if (std::ranges::count(SECOND_LESSON_BLOCKS, node.block) == 0)
            return Fail("cell {} lies where the lesson does not lead", node.index);
        // Random digits can spoil a draft. If a blank of block 2 in row 1 hides a 5 and the blank
        // of block 3 in row 2 hides one too, row 2 shows no 5, so block 2's blank there could also
        // take it.
        if (!IsHiddenSingleAlongLines(board, node, stage.AnswerAt(node.index)))
            return Fail("cell {} is no hidden single", node.index);
    }
    return {};
}

} // namespace mirvel::sudoku
