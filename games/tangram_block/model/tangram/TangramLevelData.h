#pragma once

#include <string>

#include "engine/core/Result.h"
#include "engine/geometry/Polygon.h"

namespace mirvel::tangram {

// One stage, in grid units with y down. The field names are its JSON keys.
struct TangramLevelData {
    static constexpr int MAX_PIECES = 18;

    int mode = 1; // From 1.
    int level = 1;
    int lineCount = 10;
    int columnCount = 10;
    Polygon canPlaceContainer;
    std::vector<Polygon> lstHollowedPolygon;
    std::vector<Point> basePoint;                // A dragged piece's vertices snap to these.
    std::vector<Polygon> lstPolygon;             // The pieces, each with the corner of its box at the origin.
    std::vector<Point> lstStandardPos;           // Moves each piece to its place in the solution.
    std::vector<std::string> lstGuideTransition; // The animation of each tutorial step.

    // Reads any record, also the editor's unfinished ones, and turns round a ring that runs anticlockwise on screen.
    static Result<TangramLevelData> Parse(std::string_view text);
    std::string ToJson() const;
    // Refuses what the rules cannot play, a solution that breaks them included.
    Result<> CheckPlayable() const;

    int pieceCount() const { return static_cast<int>(lstPolygon.size()); }
    bool IsTutorial() const { return !lstGuideTransition.empty(); }
    Polygon SolvedPiece(int index) const { return lstPolygon[index].Moved(lstStandardPos[index]); }

    bool operator==(const TangramLevelData&) const = default;
};

std::string ToJson(const Polygon& polygon);

} // namespace mirvel::tangram
