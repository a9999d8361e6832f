/*
 * Finds a way for a path with an A* search, inside the limits that the caller sets through
 * canLink. Each round closes the most promising open cell and rebuilds the whole route to it,
 * because canLink may judge a step by more than the last cell. The route replaces the path only
 * when it has reached the end.
 */
#include "games/line_connect/model/flow/FlowRouter.h"

#include <algorithm>

namespace mirvel::line_connect {
namespace {

struct AStarStruct {
    int g = -1; // Steps from the tail.
    int h = -1; // The estimate of the steps left.
    int f = -1; // Their sum.
    int preIndex = NO_GRID;
    bool closed = false;

    bool isReached() const { return g >= 0; }
};

FlowPath RouteTo(int gridIndex, FlowPath path, const std::vector<AStarStruct>& nodes) {
    // Walking back from the end, each cell goes in before the one added last: 0, 1 becomes 0, 1, 3
    // and then 0, 1, 2, 3.
    const auto length = std::ssize(path);
    for (int grid = gridIndex; nodes[grid].preIndex != NO_GRID; grid = nodes[grid].preIndex)
        path.insert(path.begin() + length, grid);
    return path;
}

} // namespace

bool AStarAutoLink(const FlowBoard& board, FlowPath& path, int endIndex, const CanLink& canLink) {
    std::vector<AStarStruct> nodes(board.gridCount());
    // Closed cells are not entered, so a route cannot cross the path itself. For an end that is
    // already on the path the search runs dry and gives false.
    for (const int grid : path)
        nodes[grid] = {.g = 0, .h = 0, .f = 0, .closed = true};

    std::vector<int> open;
    FlowPath route = path;
    do {
        const int current = route.back();
        for (const int next : board.GetAroundGridList(current)) {
            AStarStruct& node = nodes[next];
            if (node.closed || !canLink(route, next))
                continue;
            if (!node.isReached())
                open.push_back(next);
            else if (nodes[current].f + 1 >= node.f) // Only a clearly better route replaces the first one found.
                continue;
            node.g = nodes[current].g + 1;
            node.h = board.GetDistance(next, endIndex);
            node.f = node.g + node.h;
            node.preIndex = current;
        }
        if (open.empty())
            return false;

        const auto best = std::ranges::min_element(open, {}, [&](int grid) { return nodes[grid].f; });
        nodes[*best].closed = true;
        route = RouteTo(*best, path, nodes);
        open.erase(best);
    } while (route.back() != endIndex);

    path = std::move(route);
    return true;
}

} // namespace mirvel::line_connect
