#pragma once

#include "engine/graphics/Palette.h"
#include "engine/graphics/Path.h"
#include "engine/scene/Drawable.h"

namespace mirvel {

// A turn in depth about a line that lies in the plane of a slab's face.
struct Hinge {
    Vec2 pivot{}; // In the space of the slab's parent.
    Vec3 axis{};  // Of length 1.
    float degrees = 0;
};

struct SlabMaterial {
    Paint face;
    Paint side;
    Path emblem; // On both faces, in the slab's own space.
    Paint emblemColor;
    bool operator==(const SlabMaterial&) const = default;
};

// A rounded plate with thickness, centred on its object and shown by the SlabRenderer above it.
// Negative z is nearer. The body lies behind the face, so half a turn lays a slab on top of its mirror image.
class Slab : public Behaviour {
public:
    Vec2 size{1, 1};
    float cornerRadius = 0;
    float thickness = 0;
    float z = 0; // Orders the resting slabs. A turned one is above them all.
    SlabMaterial material;
    Hinge hinge;
};

// Draws the slabs on and below its object. They are seen a little from the south, which shows the lower edge of a
// resting slab; what a hinge lifts is drawn in perspective, lit, and casts a shadow.
// Slabs that are turned at the same time must lie in one plane.
class SlabRenderer : public Drawable {
public:
    void Draw(Canvas& canvas) override;
};

} // namespace mirvel
