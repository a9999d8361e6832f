/*
 * Finds the shortest route by following links depth first and keeping the best route known to each
 * point. Positions are first turned into the nearest points. FindNextPath then extends a route for
 * as long as it improves on the one kept for its last point. Only dicPointLink is searched, in the
 * direction in which it lists its links.
 */
#include "games/one_stroke/model/line/PathTool.h"

#include "engine/core/Log.h"

namespace mirvel::one_stroke {
namespace {

std::nullopt_t Refuse(std::string_view warning) {
    Log::Warning("{}", warning);
    return std::nullopt;
}

} // namespace

int PathTool::GetTheClosestIndex(const PathData& pathData, Vec2 pos) {
    // Compares x and y alone; on a tie the point that comes first in the map wins.
    const auto closest = std::ranges::min_element(
        pathData.dicPointPos, {}, [&](const auto& point) { return glm::distance(Vec2(point.second), pos); });
    return closest == pathData.dicPointPos.end() ? NO_POINT : closest->first;
}

std::optional<PathTool::Route> PathTool::FindPath(const PathData& pathData, Vec2 startPos, Vec2 endPos) {
    return FindPath(pathData, GetTheClosestIndex(pathData, startPos), GetTheClosestIndex(pathData, endPos));
}

std::optional<PathTool::Route> PathTool::FindPath(const PathData& pathData, int startIndex, int endIndex) {
    if (startIndex == endIndex)
        return Refuse("startIndex equal endIndex!");
    if (!pathData.dicPointPos.Contains(startIndex))
        return Refuse("unfind startIndex!");
    if (!pathData.dicPointPos.Contains(endIndex))
        return Refuse("unfind endIndex!");
    // A direct link is a straight line, so no detour can be shorter and the search is skipped.
    if (std::ranges::count(*pathData.dicPointLink.Find(startIndex), endIndex) > 0)
        return Route{startIndex, endIndex};

    BestRoutes best;
    FindNextPath(pathData, {startIndex}, best);
    // No entry for the end means that it cannot be reached from the start.
    return best.contains(endIndex) ? std::optional(best[endIndex]) : std::nullopt;
}

std::vector<Vec3> PathTool::GetMovePath(const PathData& pathData, const Route& path) {
    std::vector<Vec3> positions;
    for (const int index : path)
        positions.push_back(pathData.PositionOf(index));
    return positions;
}

void PathTool::FindNextPath(const PathData& pathData, const Route& path, BestRoutes& best) {
    // This also ends cycles: coming back to a point never makes the route shorter, and an equal
    // length is refused.
    if (!IsTheBestPath(pathData, path, best))
        return;
    // Stored before going on, so that deeper calls are measured against this route.
    best[path.back()] = path;
    for (const int next : *pathData.dicPointLink.Find(path.back()))
        FindNextPath(pathData, ConnectPath(path, next), best);
}

bool PathTool::IsTheBestPath(const PathData& pathData, const Route& path, const BestRoutes& best) {
    const auto known = best.find(path.back());
    return known == best.end() || CalPathDistance(pathData, path) < CalPathDistance(pathData, known->second);
}

float PathTool::CalPathDistance(const PathData& pathData, const Route& path) {
    float distance = 0;
    for (size_t step = 1; step < path.size(); ++step)
        distance += glm::distance(pathData.PositionOf(path[step - 1]), pathData.PositionOf(path[step]));
    return distance;
}

// Takes a copy, so the caller's route is unchanged for its next neighbour.
PathTool::Route PathTool::ConnectPath(Route path, int index) {
    path.push_back(index);
    return path;
}

} // namespace mirvel::one_stroke
