/*
 * Keeps a board's pipes by cell and, beside that, lists of its starts and ordinary pipes. Insert
 * and Erase change these together, so code that alters one directly must keep the others in step.
 * The lookups treat an empty cell as a normal answer.
 */
#include "games/plumber/model/PipeBoard.h"

namespace mirvel::plumber {

void PipeBoard::Insert(const PipePtr& pipe) {
    // The first pipe creates the cell's list, so Insert leaves no empty list behind and front()
    // can be used unchecked.
    pipes[pipe->indexInMap].push_back(pipe);
    if (pipe->pipeType() == PipeType::START)
        starts.Add(pipe->indexInMap, pipe);
    else if (pipe->pipeType() != PipeType::END)
        normalPipe.push_back(pipe);
}

void PipeBoard::Erase(int index) {
    pipes.Erase(index);
    starts.Erase(index);
    std::erase_if(normalPipe, [index](const PipePtr& pipe) { return pipe->indexInMap == index; });
}

void PipeBoard::Clear() {
    pipes.clear();
    starts.clear();
    normalPipe.clear();
}

PipeType PipeBoard::GetPipeType(int index) const {
    const PipeList* cell = GetPipeModel(index);
    return cell ? cell->front()->pipeType() : PipeType::DEFAULT;
}

int PipeBoard::GetPipeCount(int index) const {
    const PipeList* cell = GetPipeModel(index);
    return cell ? static_cast<int>(cell->size()) : 0;
}

std::optional<int> PipeBoard::Neighbour(int index, PlumberDirection direction) const {
    if (index >= mapLength * mapLength)
        return std::nullopt; // The editor can shrink a board under its pipes.
    // The steps stand in the order of PlumberDirection, with y growing downwards.
    constexpr std::array<IVec2, 4> STEPS{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
    const IVec2 at = IVec2(index % mapLength, index / mapLength) + STEPS[ToInt(direction)];
    // Column and row are tested apart. With length 4, RIGHT of cell 7 is x = 4, which is none, and
    // not cell 8 in the next row.
    if (at.x < 0 || at.x >= mapLength || at.y < 0 || at.y >= mapLength)
        return std::nullopt;
    return at.y * mapLength + at.x;
}

} // namespace mirvel::plumber
