#pragma once

#include <span>

#include "engine/graphics/paint/CairoHandles.h"
#include "engine/graphics/paint/DrawCommand.h"
#include "engine/graphics/paint/ShapeCache.h"

namespace mirvel {

// Paints the commands into one region of a surface and leaves the rest of it alone. Small shapes are copied from the
// cache when it has them.
void PaintRegion(cairo_surface_t* surface, std::span<const DrawCommand> commands, const PixelBox& region,
                 ShapeCache* shapes = nullptr);

} // namespace mirvel
