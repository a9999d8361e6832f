/*
 * Walks over the open cells of a grid, breadth first for distances and in random order for
 * regions. The starting cell is taken as open without asking.
 */
#include "tools/stages/grid/GridSearch.h"

namespace mirvel::stages {

std::vector<int> Distances(Grid grid, int from, const IsOpen& isOpen) {
    std::vector<int> distances(grid.size(), UNREACHABLE);
    distances[from] = 0;
    // Cells are read in place and never removed, so the queue stays in order of distance.
    std::vector<int> queue{from};
    for (size_t next = 0; next < queue.size(); ++next) {
        const int cell = queue[next];
        for (const int neighbour : grid.Neighbours(cell)) {
            if (distances[neighbour] == UNREACHABLE && isOpen(neighbour)) {
                distances[neighbour] = distances[cell] + 1;
                queue.push_back(neighbour);
            }
        }
    }
    return distances;
}

bool IsConnected(Grid grid, const IsOpen& isOpen) {
    std::vector<int> distances;
    for (int cell = 0; cell < grid.size(); ++cell) {
        if (!isOpen(cell))
            continue;
        // Empty until the first open cell, from which every other one must be reachable. Without
        // open cells the answer is true.
        if (distances.empty())
            distances = Distances(grid, cell, isOpen);
        if (distances[cell] == UNREACHABLE)
            return false;
    }
    return true;
}

std::vector<int> GrowRegion(Grid grid, int seed, int cells, const IsOpen& isOpen, Random& random) {
    std::vector<int> region;
    std::vector<int> border{seed};
    std::vector<bool> met(grid.size());
    met[seed] = true;
    while (std::ssize(region) < cells && !border.empty()) {
        // Swapping the pick to the back lets it be removed without shifting the rest.
        std::swap(random.Pick(border), border.back());
        region.push_back(border.back());
        border.pop_back();
        for (const int neighbour : grid.Neighbours(region.back())) {
            if (!met[neighbour] && isOpen(neighbour))
                border.push_back(neighbour);
            // Marked on first sight, so no cell enters the border twice.
            met[neighbour] = true;
        }
    }
    return region;
}

} // namespace mirvel::stages
