#pragma once

#include <map>

#include "games/one_stroke/model/line/PathData.h"

namespace mirvel::one_stroke {

// For editing: shortest routes over a stage's single links, each followed from the point that lists it.
class PathTool {
public:
    using Route = std::vector<int>;

    // NO_POINT when the stage has none.
    static int GetTheClosestIndex(const PathData& pathData, Vec2 pos);
    static std::optional<Route> FindPath(const PathData& pathData, Vec2 startPos, Vec2 endPos);
    static std::optional<Route> FindPath(const PathData& pathData, int startIndex, int endIndex);
    static std::vector<Vec3> GetMovePath(const PathData& pathData, const Route& path);

private:
    using BestRoutes = std::map<int, Route>; // By the point they reach.

    static void FindNextPath(const PathData& pathData, const Route& path, BestRoutes& best);
    static bool IsTheBestPath(const PathData& pathData, const Route& path, const BestRoutes& best);
    static float CalPathDistance(const PathData& pathData, const Route& path);
    static Route ConnectPath(Route path, int index);
};

// Holds the stage that is being edited.
class PathManager {
public:
    static constexpr int PREPARE_CNT = 2;

    static PathManager& inst() {
        static PathManager manager;
        return manager;
    }

    void Init() { pathData = {}; }

    PathData pathData;
};

} // namespace mirvel::one_stroke
