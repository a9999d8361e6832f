#pragma once

#include "games/colorfill/model/PointStruct.h"

// How the pictures of a path are turned to meet their neighbours. Unturned, in both games:
//
//   START  --o     END  O--     LINE  ---     CORNER  --.
//                                                       |
namespace mirvel::colorfill {

// Clockwise degrees.
float RotationOf(const PointStruct& point);

// True when a START picture is flipped, so that a tail curls according to the half of the board it lies in.
bool IsMirrored(const PointStruct& point, const LevelData& level);

} // namespace mirvel::colorfill
