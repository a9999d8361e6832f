#pragma once

#include "engine/core/OrderedMap.h"
#include "games/plumber/model/PipeModel.h"

namespace mirvel::plumber {

using StartMap = OrderedMap<int, PipePtr>;
using CellMap = OrderedMap<int, PipeList>;

// The pipes of a square board, in the order they were entered, which is the order water flows in.
// The game, the editor and the solver each hold one; a copy shares its pipes with the original.
struct PipeBoard {
    void Insert(const PipePtr& pipe);
    void Erase(int index);
    void Clear();

    // Null for an empty cell.
    const PipeList* GetPipeModel(int index) const { return pipes.Find(index); }
    // The kind of the cell's first pipe; DEFAULT for an empty cell.
    PipeType GetPipeType(int index) const;
    int GetPipeCount(int index) const;
    // None beyond the board's edge.
    std::optional<int> Neighbour(int index, PlumberDirection direction) const;

    int mapLength = 0;
    CellMap pipes;
    StartMap starts;
    PipeList normalPipe; // Neither starts nor ends.
};

} // namespace mirvel::plumber
