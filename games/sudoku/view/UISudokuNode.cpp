/*
 * Draws one board cell: its digit with the page for raw, right or wrong, and the notes that the
 * board holds.
 */
#include "games/sudoku/view/UISudokuNode.h"

namespace mirvel::UI::Sudoku {

void UISudokuNode::ShowNode(const sudoku::Sudoku& board, int index) {
    const sudoku::SudokuNode& node = board.GetNode(index);
    txtNum->SetText(std::to_string(node.num));
    txtNum->SetVisible(!node.IsEmpty());
    imgConflict->SetVisible(!node.IsEmpty());
    if (node.isRaw)
        ctrlNum->SetSelectedPage("raw");
    else
        ctrlNum->SetSelectedPage(board.CanFill(index, node.num) ? "right" : "error");
    for (const int digit : sudoku::DIGITS)
        candidate(digit).SetVisible(board.HasCandidate(index, digit));
}

UICandidate& UISudokuNode::candidate(int digit) const {
    // Digits start at 1 and the array at 0, so 9 reads element 8; at() throws for anything outside
    // 1 to 9.
    return *std::array{lblCdd1, lblCdd2, lblCdd3, lblCdd4, lblCdd5, lblCdd6, lblCdd7, lblCdd8, lblCdd9}.at(digit - 1);
}

} // namespace mirvel::UI::Sudoku
