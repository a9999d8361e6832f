/*
 * Counts the solutions of a sudoku by backtracking, and builds on that count to make puzzles.
 * Search keeps one set of used digits per row, column and block, fills the open cells depth first
 * and stops at a limit. FillRandomGrid takes the first solution of an empty board with shuffled
 * digits, and Dig empties a full board while CountSolutions still reports exactly one.
 */
#include "tools/stages/sudoku/Backtracking.h"

#include <bit>
#include <numeric>

#include "games/sudoku/model/board/Sudoku.h"

namespace mirvel::sudoku {
namespace {

using DigitBits = unsigned; // bit d stands for the digit d
constexpr DigitBits ALL_DIGITS = 0b11'1111'1110;

// Depth-first search that always goes on at the cell with the fewest choices.
class Search {
public:
    // With a source of chance the digits are tried in random order.
    explicit Search(std::string_view code, Random* random = nullptr) : _code(code), _random(random) {
        for (int index = 0; index < CELL_COUNT; ++index) {
            const SudokuNode cell(index, 0, false);
            if (code[index] == Sudoku::EMPTY_MARK) {
                _open.push_back(cell);
                continue;
            }
            const int digit = code[index] - '0';
            // Tested before the toggle: a repeated digit would flip its bit back to free, so the
            // conflict is noted and Count then skips the search.
            _hasConflict |= (Choices(cell) >> digit & 1U) == 0;
            Toggle(cell, digit);
        }
    }

    // Stops at the `limit`th solution, which code() then holds.
    int Count(int limit) { return _hasConflict ? 0 : CountFrom(0, limit); }
    const std::string& code() const { return _code; }

private:
    DigitBits Choices(const SudokuNode& cell) const {
        return ALL_DIGITS & ~(_inRow[cell.row] | _inCol[cell.col] | _inBlock[cell.block]);
    }

    void Toggle(const SudokuNode& cell, int digit) {
        // Flipping serves for placing and taking back alike, provided the digit was free when
        // placed.
        for (DigitBits* taken : {&_inRow[cell.row], &_inCol[cell.col], &_inBlock[cell.block]})
            *taken ^= 1U << digit;
    }

    void MoveTightestTo(size_t depth) {
        size_t tightest = depth;
        int fewest = PLACE + 1;
        // One choice or none ends the scan. A cell with none makes CountFrom return 0 at once,
        // which cuts off the dead end.
        for (size_t position = depth; position < _open.size() && fewest > 1; ++position) {
            if (const int choices = std::popcount(Choices(_open[position])); choices < fewest) {
                fewest = choices;
                tightest = position;
            }
        }
        std::swap(_open[depth], _open[tightest]);
    }

    int CountFrom(size_t depth, int limit) {
        if (depth == _open.size())
            return 1;
        MoveTightestTo(depth);
        // Deeper calls swap positions beyond `depth` alone, so this reference keeps naming the
        // same cell.
        const SudokuNode& cell = _open[depth];
        const DigitBits choices = Choices(cell);
        auto digits = DIGITS;
        if (_random != nullptr)
            _random->Shuffle(digits);

        int found = 0;
        for (const int digit : digits) {
            // Skipping the rest at the limit leaves _code as the last solution found, because
            // digits written there are not erased. With a limit of 2 and one found, the next call
            // may look for 1 more.
            if ((choices >> digit & 1U) == 0 || found == limit)
                continue;
            _code[cell.index] = static_cast<char>('0' + digit);
            Toggle(cell, digit);
            found += CountFrom(depth + 1, limit - found);
            Toggle(cell, digit);
        }
        return found;
    }

    std::string _code;
    Random* _random;
    std::vector<SudokuNode> _open; // the first `depth` of them are filled
    std::array<DigitBits, PLACE + 1> _inRow{};
    std::array<DigitBits, PLACE + 1> _inCol{};
    std::array<DigitBits, PLACE + 1> _inBlock{};
    bool _hasConflict = false;
};

} // namespace

int CountSolutions(std::string_view code) {
    return Search(code).Count(2);
}

std::string FillRandomGrid(Random& random) {
    Search search(std::string(CELL_COUNT, Sudoku::EMPTY_MARK), &random);
    search.Count(1);
    return search.code();
}

std::string Dig(std::string code, int givens, Random& random) {
    std::array<int, CELL_COUNT> order{};
    std::iota(order.begin(), order.end(), 0);
    random.Shuffle(order);

    int left = CELL_COUNT;
    // One pass is enough: a digit whose removal allows a second solution would do so with fewer
    // givens too.
    for (const int cell : order) {
        if (left <= givens)
            break;
        const char digit = std::exchange(code[cell], Sudoku::EMPTY_MARK);
        if (CountSolutions(code) == 1)
            --left;
        else
            code[cell] = digit;
    }
    return code;
}

} // namespace mirvel::sudoku
