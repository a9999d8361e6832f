/*
 * Keeps the board in play in two forms: the blocks with their start and current cells, and
 * _mapInfo, which tells for each cell what lies on it. Moves change the blocks, and RefrehMapInfo
 * rebuilds the cell map from them. GetRectIndxs and Reset read the cell map, so they see a move
 * only after that.
 */
#include "games/escape_moonie/model/escape/EscapeModel.h"

#include <stdexcept>

namespace mirvel::escape {
namespace {

EscapeColor ColorOf(const EscapeCell& block) {
    if (block.escape)
        return EscapeColor::Red;
    return block.direction == MoveDirection::Horizontal ? EscapeColor::Yellow : EscapeColor::Green;
}

} // namespace

EscapeModel& EscapeModel::inst() {
    static EscapeModel model;
    return model;
}

void EscapeModel::InitEscapeData(EscapeMap stageMap, int stageLevel, int stageNumber) {
    map = std::move(stageMap);
    level = stageLevel;
    stage = stageNumber;
    escaperIndex = map.RedBlock().idx;
    escaperDirection = map.RedBlock().direction;
    _dicEscaper.clear();
    for (const EscapeCell& block : map.cellData)
        _dicEscaper.Add(block.idx, {block.idx, block.escape, block.data, block.data, ColorOf(block), block.direction});
    // The start key is taken from the cell map, so the map has to be rebuilt first.
    RefrehMapInfo();
    _rawMapKey = EscapeTool::GetMapKey(_mapInfo);
}

void EscapeModel::Clear() {
    map = {};
    _dicEscaper.clear();
    _mapInfo.clear();
}

std::vector<Escaper> EscapeModel::GetEscapers() const {
    std::vector<Escaper> escapers;
    for (const auto& [index, escaper] : _dicEscaper)
        escapers.push_back(escaper);
    return escapers;
}

const Escaper& EscapeModel::GetEscaper(int index) const {
    const Escaper* escaper = _dicEscaper.Find(index);
    return escaper ? *escaper : throw std::out_of_range(fmt::format("@EscapeModel there is no block {}", index));
}

std::vector<int> EscapeModel::GetRectIndxs(int index) const {
    const int first = GetFirstBlockIndex(index);
    std::vector<int> run;
    // Another block before this one empties the run, and one after it ends the walk. If a row 0 to
    // 5 has others on 0 and 5 and this block on 2 and 3, the result is 1, 2, 3, 4.
    for (const int cell : map.Line(first, GetEscaper(index).direction)) {
        if (_mapInfo[cell] == FREE_CELL || _mapInfo[cell] == index)
            run.push_back(cell);
        else if (cell > first)
            break;
        else
            run.clear();
    }
    return run;
}

std::vector<int> EscapeModel::ShiftedCells(int index, int cells) const {
    const Escaper& escaper = GetEscaper(index);
    std::vector<int> shifted = escaper.curBlockIdxs;
    // A negative count goes left or up. On width 6 a vertical block on 4 and 10, moved by 2,
    // covers 16 and 22. The edge is not checked here, so the caller has to stay within
    // GetRectIndxs.
    for (int& cell : shifted)
        cell += cells * map.Stride(escaper.direction);
    return shifted;
}

void EscapeModel::MoveEscaper(int index, int cells) {
    _dicEscaper[index].curBlockIdxs = ShiftedCells(index, cells);
}

void EscapeModel::RefrehMapInfo() {
    _mapInfo.assign(map.width * map.height, FREE_CELL);
    for (const auto& [index, escaper] : _dicEscaper) {
        for (const int cell : escaper.curBlockIdxs)
            _mapInfo.at(cell) = index;
    }
}

bool EscapeModel::Reset() {
    // Compared before the blocks go back. Moves that ended in the start position count as no
    // change.
    const bool changed = EscapeTool::GetMapKey(_mapInfo) != _rawMapKey;
    for (auto& [index, escaper] : _dicEscaper)
        escaper.curBlockIdxs = escaper.rawBlockIdxs;
    RefrehMapInfo();
    return changed;
}

} // namespace mirvel::escape
