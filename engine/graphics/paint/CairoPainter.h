#pragma once

#include <span>

#include "engine/graphics/paint/CairoHandles.h"
#include "engine/graphics/paint/DrawCommand.h"

namespace mirvel {

// Paints the commands into one region of a surface and leaves the rest of it alone.
void PaintRegion(cairo_surface_t* surface, std::span<const DrawCommand> commands, const PixelBox& region);

} // namespace mirvel
