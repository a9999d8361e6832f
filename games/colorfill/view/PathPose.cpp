/*
 * Works out the turn and flip of a path picture from the sides on which its cell meets the
 * previous and next cells. The shape type picks the helper, since each picture opens to different
 * sides when unturned.
 */
#include "games/colorfill/view/PathPose.h"

namespace mirvel::colorfill {
namespace {

// A missing neighbour at either end of the path simply does not count.
bool Joins(const PointStruct& point, Side side) {
    return (point.lastPoint && point.HasOnSide(side, *point.lastPoint)) ||
           (point.nextPoint && point.HasOnSide(side, *point.nextPoint));
}

// For a picture that opens to the left.
float TurnToOpening(const PointStruct& point) {
    // A clockwise quarter turn takes left to up, so -90 takes the opening from left to down.
    if (Joins(point, Side::DOWN))
        return -90;
    if (Joins(point, Side::UP))
        return 90;
    return Joins(point, Side::RIGHT) ? 180 : 0;
}

// Unturned, the corner joins left and down. Turned by -90 it joins down and right, by 90 up and
// left, by 180 up and right.
float TurnOfCorner(const PointStruct& point) {
    if (Joins(point, Side::DOWN))
        return Joins(point, Side::RIGHT) ? -90 : 0;
    return Joins(point, Side::LEFT) ? 90 : 180;
}

float TurnOfEnd(const PointStruct& point) {
    if (Joins(point, Side::UP))
        return -90;
    if (Joins(point, Side::DOWN))
        return 90;
    return Joins(point, Side::LEFT) ? 180 : 0;
}

} // namespace

float RotationOf(const PointStruct& point) {
    switch (GetShapeType(point)) {
        case ShapeType::START:
            return TurnToOpening(point);
        case ShapeType::CORNER:
            return TurnOfCorner(point);
        case ShapeType::LINE:
            // Relies on a LINE point having a next point.
            return point.nextPoint->row == point.row ? 0 : 90;
        case ShapeType::END:
            return TurnOfEnd(point);
        case ShapeType::INIT:
            break;
    }
    return 0;
}

bool IsMirrored(const PointStruct& point, const LevelData& level) {
    if (GetShapeType(point) != ShapeType::START)
        return false;
    // With maxCol 6, columns up to 3 flip when the path leaves upwards, and the others when it
    // leaves downwards.
    if (Joins(point, Side::UP) || Joins(point, Side::DOWN))
        return Joins(point, Side::UP) == (point.col <= level.maxCol / 2);
    return Joins(point, Side::RIGHT) == (point.row <= level.maxRow / 2);
}

} // namespace mirvel::colorfill
