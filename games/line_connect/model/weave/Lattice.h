#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

// The geometry of the weave-line game. Its 25 points are numbered line by line from the top-left corner, and all
// tests are made in whole numbers, so they need no tolerance.
namespace mirvel::line_connect {

inline constexpr int NO_POINT = -1;

// The numbers of two different points.
using WeaveLine = std::array<int, 2>;

int GetPointIndex(int column, int line);
// x is the column and y the line.
IVec2 GetPointColumnAndLine(int pointIndex);

// Upside down.
int GetMirrorPoint(int pointIndex);
WeaveLine GetMirrorLine(WeaveLine line);

bool IsSameLine(WeaveLine line1, WeaveLine line2);
bool IsEndOf(int pointIndex, WeaveLine line);
// Strictly between its ends.
bool IsPointOnLine(int pointIndex, WeaveLine line);

// Where two lines cross inside both, or the middle of a piece that they share, in columns and lines.
// None when they miss each other or meet only at an end of either.
std::optional<Vec2> FindIntersection(WeaveLine line1, WeaveLine line2);

// The figure that lines draw: straight runs that touch or overlap are made one. Equal figures give equal lists.
std::vector<WeaveLine> MergeSegments(std::vector<WeaveLine> lstSegment);

} // namespace mirvel::line_connect
