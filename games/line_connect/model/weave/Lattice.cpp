/*
 * Decides how points and lines of the lattice lie to each other from cross products and the order
 * of the point numbers. FindIntersection judges by whole-number signs and turns to floats only for
 * the place that it reports. MergeSegments joins collinear pieces into runs, so that figures can
 * be compared as lists.
 */
#include "games/line_connect/model/weave/Lattice.h"

#include <algorithm>

#include "games/line_connect/model/weave/WeaveLineDefine.h"

namespace mirvel::line_connect {
namespace {

// Its sign tells the side of the line that the point lies on; 0 is on it or in line with it.
int SideOf(int pointIndex, WeaveLine line) {
    const IVec2 start = GetPointColumnAndLine(line[0]);
    const IVec2 along = GetPointColumnAndLine(line[1]) - start;
    const IVec2 toPoint = GetPointColumnAndLine(pointIndex) - start;
    return along.x * toPoint.y - along.y * toPoint.x;
}

bool AreCollinear(WeaveLine line1, WeaveLine line2) {
    return SideOf(line2[0], line1) == 0 && SideOf(line2[1], line1) == 0;
}

// Along any straight line the points' numbers only rise or only fall, so they serve as positions on it.
WeaveLine Rising(WeaveLine line) {
    return {std::min(line[0], line[1]), std::max(line[0], line[1])};
}

// Of collinear lines. It falls when they lie apart.
WeaveLine SharedPiece(WeaveLine line1, WeaveLine line2) {
    return {std::max(Rising(line1)[0], Rising(line2)[0]), std::min(Rising(line1)[1], Rising(line2)[1])};
}

Vec2 PointAlong(WeaveLine line, float share) {
    return Lerp(Vec2(GetPointColumnAndLine(line[0])), Vec2(GetPointColumnAndLine(line[1])), share);
}

} // namespace

int GetPointIndex(int column, int line) {
    return line * WeaveLineDefine::COLUMN_COUNT + column;
}

IVec2 GetPointColumnAndLine(int pointIndex) {
    return {pointIndex % WeaveLineDefine::COLUMN_COUNT, pointIndex / WeaveLineDefine::COLUMN_COUNT};
}

int GetMirrorPoint(int pointIndex) {
    const IVec2 place = GetPointColumnAndLine(pointIndex);
    return GetPointIndex(place.x, WeaveLineDefine::LINE_COUNT - 1 - place.y);
}

WeaveLine GetMirrorLine(WeaveLine line) {
    return {GetMirrorPoint(line[1]), GetMirrorPoint(line[0])};
}

bool IsSameLine(WeaveLine line1, WeaveLine line2) {
    return Rising(line1) == Rising(line2);
}

bool IsEndOf(int pointIndex, WeaveLine line) {
    return pointIndex == line[0] || pointIndex == line[1];
}

bool IsPointOnLine(int pointIndex, WeaveLine line) {
    // The number range alone would let in points off the line, as 3 for 0-12, and SideOf alone
    // those beyond an end, as 18.
    return Rising(line)[0] < pointIndex && pointIndex < Rising(line)[1] && SideOf(pointIndex, line) == 0;
}

std::optional<Vec2> FindIntersection(WeaveLine line1, WeaveLine line2) {
    if (AreCollinear(line1, line2)) {
        const WeaveLine shared = SharedPiece(line1, line2);
        // Pieces that only touch share one point, so both ends are equal and nothing is reported.
        return shared[0] < shared[1] ? std::optional(PointAlong(shared, 0.5f)) : std::nullopt;
    }
    const int startSide = SideOf(line1[0], line2);
    const int endSide = SideOf(line1[1], line2);
    if (startSide * endSide >= 0 || SideOf(line2[0], line1) * SideOf(line2[1], line1) >= 0)
        return std::nullopt;
    // The sides have opposite signs here, so the divisor is not 0. For 0-12 against 1-5 they are 1
    // and -3, which puts the crossing a quarter of the way along, at (0.5, 0.5).
    return PointAlong(line1, static_cast<float>(startSide) / (startSide - endSide));
}

std::vector<WeaveLine> MergeSegments(std::vector<WeaveLine> lstSegment) {
    std::ranges::transform(lstSegment, lstSegment.begin(), Rising);
    // In this order no segment starts before a run that is already there, so only the upper end of
    // a run has to move.
    std::ranges::sort(lstSegment);

    std::vector<WeaveLine> merged;
    for (const WeaveLine segment : lstSegment) {
        const auto run = std::ranges::find_if(
            merged, [&](WeaveLine earlier) { return segment[0] <= earlier[1] && AreCollinear(earlier, segment); });
        if (run == merged.end())
            merged.push_back(segment);
        else
            (*run)[1] = std::max((*run)[1], segment[1]);
    }
    // Growing can upset the order: 0-5, 0-6 and 5-10 become 0-10 followed by 0-6.
    std::ranges::sort(merged);
    return merged;
}

} // namespace mirvel::line_connect
