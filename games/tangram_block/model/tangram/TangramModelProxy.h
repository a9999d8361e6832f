#pragma once

#include "games/tangram_block/model/tangram/TangramModel.h"

namespace mirvel::tangram {

// The placement rules: pieces may touch each other, the holes and the container's edge, but not cross them.
// The model must hold a stage and outlive the rules.
class TangramModelProxy {
public:
    explicit TangramModelProxy(const TangramModel& model) : _modelTangram(model) {}
    static TangramModelProxy& inst();

    // Whether the selected piece may lie with this outline. Its own former place is no obstacle.
    bool CanPlaceShape(const Polygon& polygon) const;
    static bool IsShapeOverlap(const Polygon& polygon1, const Polygon& polygon2);
    bool IsGameFinish() const;

    // Where the selected piece, held at the offset `wanted`, might land, the most welcome place first:
    // on the snap points in reach, on the nearest grid position, on that one's eight neighbours.
    std::vector<Point> GetAroundPos(Point wanted) const;
    // The first of those that the rules accept.
    std::optional<Point> FindLanding(Point wanted) const;

    // The editor's request for random pieces. Stages come from mirvel-stages instead.
    void RandomShapeHandle(int /*shapeCount*/) const {}

private:
    const TangramLevelData& level() const { return _modelTangram.levelData.value(); }
    const Polygon& selected() const { return level().lstPolygon.at(_modelTangram.selectIndex); }
    bool IsAtSolution(const Polygon& polygon) const;
    bool IsUnobstructed(const Polygon& polygon) const;
    std::vector<Point> SnapsNear(Point wanted) const;

    const TangramModel& _modelTangram;
};

} // namespace mirvel::tangram
