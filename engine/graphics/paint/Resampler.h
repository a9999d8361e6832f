#pragma once

#include "engine/graphics/paint/CairoHandles.h"
#include "engine/graphics/paint/PixelBox.h"
#include "engine/graphics/paint/RasterCache.h"

namespace mirvel {

// Lays a raster, turned and scaled by any amount, over an image surface with bilinear filtering, within the clip.
// It does the work of a filtered paint in a single pass, which is several times quicker for a turned raster.
void PaintResampled(cairo_surface_t* target, const Raster& raster, const Affine& toPixels, float alpha,
                    const PixelBox& clip);

} // namespace mirvel
