/*
 * Turns stored text into a stage and back, and compares a board with the stage's answer. Parsing
 * tests the shape of both halves first, then the answer against the rules, then the givens against
 * the answer, so a later test can rely on the earlier ones. Both cell queries share one scan over
 * the nodes, which keeps their results in index order.
 */
#include "games/sudoku/model/SudokuStage.h"

#include "engine/core/Format.h"

namespace mirvel::sudoku {
namespace {

constexpr char SEPARATOR = '#';

bool KeepsTheRules(const Sudoku& board) {
    return std::ranges::all_of(House::All(),
                               [&](House house) { return SudokuTool::IsFullHouse(board, house.cells()); });
}

std::vector<int> CellsWhere(const Sudoku& board, const auto& holds) {
    std::vector<int> cells;
    for (const SudokuNode& node : board.nodes())
        if (holds(node))
            cells.push_back(node.index);
    return cells;
}

} // namespace

Result<SudokuStage> SudokuStage::Parse(std::string_view text) {
    const std::vector<std::string> parts = Split(text, SEPARATOR);
    if (parts.size() != 2 || !std::ranges::all_of(parts, &Sudoku::IsValidCode))
        return Fail("expected {0} cells, '{1}' and {0} digits", CELL_COUNT, SEPARATOR);

    SudokuStage stage{parts[0], parts[1]};
    // The shape test lets dots through in the answer too. A dot becomes 0, which DigitList::Add
    // refuses, so an incomplete answer fails here.
    if (!KeepsTheRules(Sudoku(stage.answer)))
        return Fail("the answer is not a solved board");
    // This board holds the givens alone, so a wrong digit on it must be a wrong given.
    const Sudoku board(stage.code);
    if (const std::vector<int> wrong = stage.CheckErrorNum(board); !wrong.empty())
        return Fail("the given in cell {} differs from the answer", wrong.front());
    if (board.IsFull())
        return Fail("no cell is left to fill in");
    return stage;
}

std::string SudokuStage::ToText() const {
    return code + SEPARATOR + answer;
}

std::vector<int> SudokuStage::CheckErrorNum(const Sudoku& board) const {
    return CellsWhere(board, [&](const SudokuNode& node) { return IsErrorNum(node.index, node.num); });
}

std::vector<int> SudokuStage::CheckLackCandidate(const Sudoku& board) const {
    return CellsWhere(board, [&](const SudokuNode& node) {
        return node.IsEmpty() && !node.lstCandidate.Contains(AnswerAt(node.index));
    });
}

} // namespace mirvel::sudoku
