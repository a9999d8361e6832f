/*
 * Gathers the explanation of a step and answers which role a house, cell or note plays in it. A
 * technique fills the chain through the adders while it builds its finding, and the queries then
 * look the same lists and tables up again. The house and reason adders drop repeats, so callers
 * may report the same one several times without checking first. The queries leave the chain as it
 * is.
 */
#include "games/sudoku/model/solver/SolutionChain.h"

namespace mirvel::sudoku {
namespace {

bool Holds(const std::vector<int>& values, int value) {
    return std::ranges::find(values, value) != values.end();
}

// Looks the cell up with Find instead of the index operator that the adders use, so asking about a
// cell without an entry gives false and creates nothing.
bool Holds(const CandidateTable& table, int index, int candidate) {
    const DigitList* digits = table.Find(index);
    return digits != nullptr && digits->Contains(candidate);
}

void AddOnce(std::vector<int>& values, int value) {
    if (!Holds(values, value))
        values.push_back(value);
}

// A cell gets an entry only when it has a digit to show.
void AddAll(CandidateTable& table, int index, const DigitList& digits) {
    // An empty entry would do harm: HasEliminations() asks only whether the exclude table has
    // entries, so a cell with nothing to remove would count as an elimination.
    if (!digits.empty())
        table[index].AddAll(digits);
}

} // namespace

// Sets only the field of the given kind and leaves the other two, so a chain can be observed in a
// block, a row and a column at once.
void SolutionChain::SetCheckHouse(House house) {
    switch (house.kind) {
        case HouseKind::BLOCK:
            checkBlock = house.number;
            break;
        case HouseKind::ROW:
            checkRow = house.number;
            break;
        case HouseKind::COL:
            checkCol = house.number;
            break;
    }
}

// One matching house is enough. A field still at 0 matches no house as long as callers pass real
// house numbers, which must not be 0.
bool SolutionChain::IsInCheck(int block, int row, int col) const {
    return checkBlock == block || checkRow == row || checkCol == col;
}

void SolutionChain::AddKeyHouse(House house) {
    switch (house.kind) {
        case HouseKind::BLOCK:
            return AddKeyBlock(house.number);
        case HouseKind::ROW:
            return AddKeyRow(house.number);
        case HouseKind::COL:
            return AddKeyCol(house.number);
    }
}

void SolutionChain::AddKeyBlock(int block) {
    AddOnce(lstKeyBlock, block);
}

void SolutionChain::AddKeyRow(int row) {
    AddOnce(lstKeyRow, row);
}

void SolutionChain::AddKeyCol(int col) {
    AddOnce(lstKeyCol, col);
}

bool SolutionChain::IsKeyBlock(int block) const {
    return Holds(lstKeyBlock, block);
}

bool SolutionChain::IsKeyRow(int row) const {
    return Holds(lstKeyRow, row);
}

bool SolutionChain::IsKeyCol(int col) const {
    return Holds(lstKeyCol, col);
}

bool SolutionChain::IsKeyArea(int block, int row, int col) const {
    return IsKeyBlock(block) || IsKeyRow(row) || IsKeyCol(col);
}

void SolutionChain::AddElicitCandidate(int candidate) {
    lstElicitCandidate.Add(candidate);
}

void SolutionChain::AddElicitCandidate(const DigitList& lstCandidate) {
    lstElicitCandidate.AddAll(lstCandidate);
}

void SolutionChain::AddElicitCandidate(int index, int candidate) {
    dicElicitCandidate[index].Add(candidate);
}

void SolutionChain::AddElicitCandidate(int index, const DigitList& lstCandidate) {
    AddAll(dicElicitCandidate, index, lstCandidate);
}

void SolutionChain::AddExcludeCandidate(int index, int candidate) {
    dicExcludeCandidate[index].Add(candidate);
}

void SolutionChain::AddExcludeCandidate(int index, const DigitList& lstCandidate) {
    AddAll(dicExcludeCandidate, index, lstCandidate);
}

void SolutionChain::AddKeyCandidate(int index, int candidate) {
    dicKeyCandidate[index].Add(candidate);
}

void SolutionChain::AddKeyCandidate(int index, const DigitList& lstCandidate) {
    AddAll(dicKeyCandidate, index, lstCandidate);
}

bool SolutionChain::IsElicitCandidate(int index, int candidate) const {
    return Holds(dicElicitCandidate, index, candidate);
}

bool SolutionChain::IsExcludeCandidate(int index, int candidate) const {
    return Holds(dicExcludeCandidate, index, candidate);
}

bool SolutionChain::IsKeyCandidate(int index, int candidate) const {
    return Holds(dicKeyCandidate, index, candidate);
}

void SolutionChain::AddExcludeIndex(int index, int reasonIndex) {
    // A reason can reach the same cell through two houses, say its row and its block, and is then
    // reported twice but kept once.
    AddOnce(dicExcludeIndex[index], reasonIndex);
}

bool SolutionChain::IsExcludeNode(int index) const {
    return dicExcludeIndex.Contains(index);
}

bool SolutionChain::IsElicitNode(int index) const {
    // Reasons are stored under the cell they rule out, so this reverse question has to search the
    // list of every entry.
    return std::ranges::any_of(dicExcludeIndex, [&](const auto& entry) { return Holds(entry.second, index); });
}

} // namespace mirvel::sudoku
