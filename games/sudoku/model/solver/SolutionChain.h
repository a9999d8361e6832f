// The explanation of one solver step: what the hint window draws and puts into words.
// Every list and table holds each value once, in the order first added, which is the order the texts name them in.
#pragma once

#include "engine/core/OrderedMap.h"
#include "games/sudoku/model/board/DigitList.h"
#include "games/sudoku/model/board/House.h"

#include <vector>

namespace mirvel::sudoku {

// Digits per cell index.
using CandidateTable = OrderedMap<int, DigitList>;

struct SolutionChain {
    // The digit that the step places, and where; -1 when it places none.
    int elicitIndex = NO_CELL;
    int elicitNum = -1;

    // The houses in which the step was observed; 0 means none.
    int checkBlock = 0;
    int checkRow = 0;
    int checkCol = 0;

    // The houses that carry the pattern or its eliminations.
    std::vector<int> lstKeyBlock;
    std::vector<int> lstKeyRow;
    std::vector<int> lstKeyCol;

    // For a hidden single found by sight: each cell that is ruled out, with the cells whose digit rules it out.
    OrderedMap<int, std::vector<int>> dicExcludeIndex;

    DigitList lstElicitCandidate;       // the digits that form the pattern
    CandidateTable dicElicitCandidate;  // the pattern's notes
    CandidateTable dicExcludeCandidate; // the notes that the step removes
    CandidateTable dicKeyCandidate;     // the notes that link the pattern to the removed ones

    void SetCheckHouse(House house);
    bool IsInCheck(int block, int row, int col) const;

    void AddKeyHouse(House house);
    void AddKeyBlock(int block);
    void AddKeyRow(int row);
    void AddKeyCol(int col);
    bool IsKeyBlock(int block) const;
    bool IsKeyRow(int row) const;
    bool IsKeyCol(int col) const;
    bool IsKeyArea(int block, int row, int col) const;

    void AddElicitCandidate(int candidate);
    void AddElicitCandidate(const DigitList& lstCandidate);
    void AddElicitCandidate(int index, int candidate);
    void AddElicitCandidate(int index, const DigitList& lstCandidate);
    void AddExcludeCandidate(int index, int candidate);
    void AddExcludeCandidate(int index, const DigitList& lstCandidate);
    void AddKeyCandidate(int index, int candidate);
    void AddKeyCandidate(int index, const DigitList& lstCandidate);
    bool IsElicitCandidate(int index, int candidate) const;
    bool IsExcludeCandidate(int index, int candidate) const;
    bool IsKeyCandidate(int index, int candidate) const;
    bool HasEliminations() const { return !dicExcludeCandidate.empty(); }

    void AddExcludeIndex(int index, int reasonIndex);
    bool IsExcludeNode(int index) const;
    // The cell's digit rules out some other cell.
    bool IsElicitNode(int index) const;
};

} // namespace mirvel::sudoku
