#pragma once

#include "engine/core/Math.h"

namespace mirvel {

// Between UI units, screen pixels and the density-independent points in which the host places its views.
// A screen that reports no density is logged, and gives 0.
class UnitCvtUtil {
public:
    static constexpr float standardDpi = 440;

    static int Pix2DP(float pix);         // Cut toward zero.
    static IVec2 Size2DP(Vec2 sizeInPix); // Rounded.
    // The screen has the design size whatever the window's, so a unit is a pixel.
    static Vec2 UiSize2ActualPix(Vec2 size) { return size; }
};

} // namespace mirvel
