/*
 * Stores the digits and notes of a board and carries out the edits on them. Placing a digit runs
 * AmendCandidate over the whole board, which uses GetFillableNums to drop notes that no longer
 * fit. Notes only shrink that way: clearing a digit later does not bring them back, and only
 * FillCandidate and AutoCandidate add any. Givens are marked isRaw when the code is read, and the
 * edits leave their digits alone.
 */
#include "games/sudoku/model/board/Sudoku.h"

#include "engine/core/Log.h"

namespace mirvel::sudoku {

Sudoku::Sudoku() {
    // Each node needs its own index and coordinates, since a default node claims index 0.
    for (int index = 0; index < CELL_COUNT; ++index)
        _lstNode[index] = SudokuNode(index, 0, false);
}

Sudoku::Sudoku(std::string_view sudokuCode) : Sudoku() {
    SetSudokuCode(sudokuCode);
}

bool Sudoku::IsValidCode(std::string_view sudokuCode) {
    return sudokuCode.size() == CELL_COUNT &&
           std::ranges::all_of(sudokuCode, [](char mark) { return mark == EMPTY_MARK || IsDigit(mark - '0'); });
}

void Sudoku::SetSudokuCode(std::string_view sudokuCode) {
    // IsValidCode tests the length as well; testing it here first gives that case its own message.
    // Both tests precede the first write, so a refused code leaves the old board whole.
    if (sudokuCode.size() != CELL_COUNT) {
        Log::Error("@Sudoku error sudoku code,beacause of the code length!");
        return;
    }
    if (!IsValidCode(sudokuCode)) {
        Log::Error("@Sudoku the code holds something other than dots and the digits 1 to 9");
        return;
    }
    _sudokuCode = sudokuCode;
    for (int index = 0; index < CELL_COUNT; ++index) {
        const bool isGiven = _sudokuCode[index] != EMPTY_MARK;
        // Replacing the whole node also discards its old notes.
        _lstNode[index] = SudokuNode(index, isGiven ? _sudokuCode[index] - '0' : 0, isGiven);
    }
}

bool Sudoku::IsEqual(const Sudoku& compareSudoku) const {
    const auto agree = [](const SudokuNode& a, const SudokuNode& b) {
        // Row, column and index need no comparison, as they follow from the position in the array.
        return a.isRaw == b.isRaw && a.num == b.num && a.lstCandidate.HasSameDigits(b.lstCandidate);
    };
    return _sudokuCode == compareSudoku._sudokuCode && std::ranges::equal(_lstNode, compareSudoku._lstNode, agree);
}

bool Sudoku::IsFull() const {
    return std::ranges::none_of(_lstNode, &SudokuNode::IsEmpty);
}

std::vector<int> Sudoku::GetRelationNodes(int index) {
    std::vector<int> related;
    for (int other = 0; other < CELL_COUNT; ++other)
        if (Sees(index, other))
            related.push_back(other);
    return related;
}

bool Sudoku::CanFill(int index, int inputNum) const {
    return CanFillInBlock(index, inputNum) && CanFillInRow(index, inputNum) && CanFillInCol(index, inputNum);
}

// The cell itself is skipped, so a digit can be tested where it already stands as well as before
// it is placed. GetLegalNumCnt depends on this.
bool Sudoku::CanFillIn(HouseKind kind, int index, int inputNum) const {
    return std::ranges::none_of(House::Of(kind, index).cells(),
                                [&](int other) { return other != index && _lstNode[other].num == inputNum; });
}

DigitList Sudoku::GetFillableNums(int index) const {
    // Bit n is set when another cell of the houses holds n. Neighbours holding 0, 3 and 5 give
    // binary 101001; bit 0 stands for empty cells and is not read below.
    unsigned takenBits = 0;
    for (const HouseKind kind : HOUSE_KINDS)
        for (const int other : House::Of(kind, index).cells())
            if (other != index)
                takenBits |= 1U << _lstNode[other].num;

    DigitList fillable;
    for (const int digit : DIGITS)
        if ((takenBits >> digit & 1U) == 0)
            fillable.Add(digit);
    return fillable;
}

bool Sudoku::FillNum(int index, int inputNum) {
    SudokuNode& node = GetNode(index);
    if (node.isRaw) {
        Log::Error("@Sudoku raw node can not fill num!");
        return false;
    }
    if (node.num == inputNum)
        return false;
    // The digit must be stored first, because AmendCandidate works from the digits on the board.
    // It also clears this cell's own notes.
    node.num = inputNum;
    AmendCandidate();
    return true;
}

bool Sudoku::FillCandidate(int index, int candidate) {
    // TakesNotes is asked first, so a cell with a digit is refused and logged before its notes are
    // touched.
    return TakesNotes(index, "fill") && GetNode(index).lstCandidate.Add(candidate);
}

bool Sudoku::RemoveCandidate(int index, int candidate) {
    return TakesNotes(index, "remove") && GetNode(index).lstCandidate.Remove(candidate);
}

bool Sudoku::TakesNotes(int index, std::string_view action) const {
    const SudokuNode& node = GetNode(index);
    if (!node.IsEmpty())
        Log::Error("@Sudoku {} node can not {} candidate!", node.isRaw ? "raw" : "num", action);
    return node.IsEmpty();
}

bool Sudoku::CanClear(int index) const {
    const SudokuNode& node = GetNode(index);
    return !node.isRaw && (!node.IsEmpty() || !node.lstCandidate.empty());
}

bool Sudoku::ClearNode(int index) {
    if (!CanClear(index))
        return false;
    // Rebuilding the node removes digit and notes together and keeps its coordinates. Notes in
    // other cells stay as they are.
    GetNode(index) = SudokuNode(index, 0, false);
    return true;
}

void Sudoku::Reset() {
    // ClearNode refuses givens, so they survive the loop.
    for (int index = 0; index < CELL_COUNT; ++index)
        ClearNode(index);
}

void Sudoku::AutoCandidate(int index) {
    SudokuNode& node = GetNode(index);
    node.lstCandidate = node.IsEmpty() ? GetFillableNums(index) : DigitList{};
}

void Sudoku::AutoCandidate() {
    for (int index = 0; index < CELL_COUNT; ++index)
        AutoCandidate(index);
}

void Sudoku::AmendCandidate() {
    for (SudokuNode& node : _lstNode) {
        // The intersection keeps the order of entry, which GetFillableNums alone would lose: notes
        // 7, 2, 5 with 2, 7 and 9 fillable become 7, 2.
        if (node.IsEmpty())
            node.lstCandidate = node.lstCandidate.CommonWith(GetFillableNums(node.index));
        else
            node.ClearCandidate();
    }
}

int Sudoku::GetRelation(int index, int selectedIndex) const {
    // Has to precede GetNode, whose bounds check throws for NO_CELL.
    if (index == NO_CELL || selectedIndex == NO_CELL)
        return 0;
    const SudokuNode& node = GetNode(index);
    const SudokuNode& selected = GetNode(selectedIndex);
    const auto bitIf = [](bool holds, NodeRelation relation) { return holds ? RelationBit(relation) : 0; };
    // Two empty cells both hold 0, so the emptiness test keeps them from counting as the same
    // number. The bits add up: a cell in the same row and block with another digit gives 4 + 16 =
    // 20.
    return bitIf(!node.IsEmpty() && node.num == selected.num, NodeRelation::SAME_NUM) |
           bitIf(node.row == selected.row, NodeRelation::SAME_ROW) |
           bitIf(node.col == selected.col, NodeRelation::SAME_COL) |
           bitIf(node.block == selected.block, NodeRelation::SAME_BLOCK);
}

int Sudoku::GetRemainNumCnt(int num) const {
    // Conflicting copies count too, so ten copies of a digit give -1.
    return PLACE - static_cast<int>(std::ranges::count(_lstNode, num, &SudokuNode::num));
}

int Sudoku::GetLegalNumCnt(int num) const {
    // When two copies of a digit conflict, each fails CanFill because of the other, and neither is
    // counted.
    return static_cast<int>(std::ranges::count_if(
        _lstNode, [&](const SudokuNode& node) { return node.num == num && CanFill(node.index, num); }));
}

} // namespace mirvel::sudoku
