#pragma once

#include <map>

#include "games/escape_moonie/model/escape/EscapeMap.h"

namespace mirvel::escape {

// A board from rows of letters: '.' is free, 'A' is the red block with id 0, 'B' has id 1, and so on.
inline EscapeMap DrawBoard(const std::vector<std::string>& rows, int exit) {
    EscapeMap map{static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), exit};
    std::map<char, std::vector<int>> cellsOf;
    for (int cell = 0; cell < map.width * map.height; ++cell)
        cellsOf[rows[cell / map.width][cell % map.width]].push_back(cell);
    cellsOf.erase('.');
    for (const auto& [letter, cells] : cellsOf) {
        const MoveDirection axis = cells[1] == cells[0] + 1 ? MoveDirection::Horizontal : MoveDirection::Vertical;
        map.cellData.push_back({letter - 'A', axis, cells, letter == 'A'});
    }
    return map;
}

// Blocks that wander freely, and a red one that can never pass its neighbour: 6 * 5^7 * 2 = 937,500 boards.
inline EscapeMap VastHopelessBoard() {
    return DrawBoard({"AA..BB", "CC....", "DD....", "EE....", "FF....", "GG....", "HH....", "II....", "JJJJJ."}, 5);
}

} // namespace mirvel::escape
