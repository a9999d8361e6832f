// Every state that the board of one play has been in, with a position that can move back and forth.
#pragma once

#include "games/sudoku/model/board/Sudoku.h"

#include <vector>

namespace mirvel::sudoku {

class SudokuEditQueue {
public:
    // Drops what had been undone.
    void Push(const Sudoku& board) {
        _lstEditQueue.resize(++_curStep);
        _lstEditQueue.push_back(board);
    }

    void Clear() { *this = {}; }

    // False at that end of the queue.
    bool Undo() { return MoveTo(_curStep - 1); }
    bool Redo() { return MoveTo(_curStep + 1); }

    const Sudoku& current() const { return _lstEditQueue.at(_curStep); }

private:
    bool MoveTo(int step) {
        if (step < 0 || step >= std::ssize(_lstEditQueue))
            return false;
        _curStep = step;
        return true;
    }

    std::vector<Sudoku> _lstEditQueue;
    int _curStep = -1;
};

} // namespace mirvel::sudoku
