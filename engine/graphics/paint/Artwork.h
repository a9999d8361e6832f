#pragma once

#include "engine/core/Math.h"
#include "engine/graphics/paint/CairoHandles.h"

namespace mirvel {

// What is costly to draw and therefore kept as rasters: the painter's side of a picture or a text.
class Artwork {
public:
    // All that it covers, in its own units.
    virtual Rect extent() const = 0;
    virtual bool followsPalette() const { return false; }
    // The context is in its own units. What has no colour of its own takes the ink.
    virtual void Render(cairo_t* cairo, Color ink) const = 0;

protected:
    ~Artwork() = default;
};

} // namespace mirvel
