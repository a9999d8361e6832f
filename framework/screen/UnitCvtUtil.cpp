/*
 * Scales pixels by the standard density over the screen's own.
 */
#include "framework/screen/UnitCvtUtil.h"

#include "engine/core/Log.h"
#include "engine/system/Device.h"

namespace mirvel {

namespace {

float PointsPerPixel() {
    if (Device::screenDpi > 0)
        return UnitCvtUtil::standardDpi / Device::screenDpi;
    Log::Error("@UnitCvtUtil bad screen dpi {}", Device::screenDpi);
    return 0;
}

} // namespace

int UnitCvtUtil::Pix2DP(float pix) {
    return static_cast<int>(pix * PointsPerPixel());
}

IVec2 UnitCvtUtil::Size2DP(Vec2 sizeInPix) {
    // At 660 dpi, 100 pixels scale to 66.67; the added half makes that 67, where Pix2DP gives 66.
    return IVec2(sizeInPix * PointsPerPixel() + 0.5f);
}

} // namespace mirvel
