/*
 * Decides where a shape of square cells may lie, reading the stage and the placed shapes from the
 * model without changing them. The search for a landing place tries the cells around the wanted
 * one through CanPlaceShape, which combines the board's edge, its open cells and the other shapes.
 */
#include "games/tangram_block/model/block/BlockModelProxy.h"

namespace mirvel::block {
namespace {

constexpr int REACH_CELLS = 2;

} // namespace

BlockModelProxy& BlockModelProxy::inst() {
    static BlockModelProxy rules(BlockModel::inst());
    return rules;
}

bool BlockModelProxy::IsShapeInRange(int shapeX, int shapeY, int shapeWidth, int shapeHeight) const {
    return shapeX >= 0 && shapeY >= 0 && shapeX + shapeWidth <= level().mapWidth &&
           shapeY + shapeHeight <= level().mapHeight;
}

bool BlockModelProxy::IsGuideLevel() const {
    return fmt::format("{}_{}", _modelBlock.mode, _modelBlock.level) == BlockDefine::GUIDE_LEVEL;
}

bool BlockModelProxy::IsShapeOverlap(int shapeIndex1, int mapGridIndex1, int shapeIndex2, int mapGridIndex2) const {
    // Adding the shift turns a cell of the first box into one of the second. On a board 8 wide,
    // places 10 and 9 give (1, 0), so cell (0, 0) of the first meets cell (1, 0) of the second.
    const IVec2 shift = GetColumnAndLine(mapGridIndex1) - GetColumnAndLine(mapGridIndex2);
    const std::vector<IVec2> cells2 = level().lstShape[shapeIndex2].Cells();
    return std::ranges::any_of(level().lstShape[shapeIndex1].Cells(),
                               [&](IVec2 cell) { return std::ranges::count(cells2, cell + shift) > 0; });
}

bool BlockModelProxy::CanPlaceShape(int placeColumn, int placeLine, int shapeIndex) const {
    const BlockShapeData& shape = level().lstShape[shapeIndex];
    const int place = GetMapIndex(placeColumn, placeLine);
    if (IsGuideLevel())
        return place == shape.tipPos;

    const auto isOpen = [&](IVec2 cell) {
        return level().lstMapGrid[place + GetMapIndex(cell.x, cell.y)] == BlockMapGridState::CAN_PLACE;
    };
    const auto isInTheWay = [&](const auto& placed) {
        return placed.first != shapeIndex && IsShapeOverlap(shapeIndex, place, placed.first, placed.second);
    };
    // The range test must come first, because isOpen indexes the board unchecked.
    return IsShapeInRange(placeColumn, placeLine, shape.width, shape.height) &&
           std::ranges::all_of(shape.Cells(), isOpen) && std::ranges::none_of(_modelBlock.dicPlacedShape, isInTheWay);
}

std::optional<IVec2> BlockModelProxy::GetNearestCanPlacePos(IVec2 pos, int shapeIndex) const {
    const auto distance = [&](IVec2 place) { return glm::dot(Vec2(place - pos), Vec2(place - pos)); };
    const IVec2 first = glm::max(pos - REACH_CELLS, IVec2(0));
    const IVec2 last = glm::min(pos + REACH_CELLS, IVec2(level().mapWidth, level().mapHeight) - 1);
    std::optional<IVec2> nearest;
    for (int column = first.x; column <= last.x; ++column) {
        for (int line = first.y; line <= last.y; ++line) {
            // The cheap distance test spares most rule checks, and its strict comparison keeps the
            // first of equally near places.
            if ((!nearest || distance({column, line}) < distance(*nearest)) && CanPlaceShape(column, line, shapeIndex))
                nearest = {column, line};
        }
    }
    return nearest;
}

bool BlockModelProxy::IsGameFinish() const {
    // A shape has at most one entry in the map, so the count suffices; any legal arrangement wins,
    // not just the stored solution.
    return std::ssize(_modelBlock.dicPlacedShape) >= level().shapeCount();
}

} // namespace mirvel::block
