#pragma once

#include <functional>
#include <optional>
#include <unordered_map>

#include "engine/graphics/paint/CairoHandles.h"
#include "engine/graphics/paint/DrawCommand.h"

namespace mirvel {

// Keeps small filled and stroked shapes as rasters. Tracing and filling a shape costs several times what copying its
// pixels does, and a board or a list draws the same few shapes again and again, a whole number of pixels apart. A
// shape is kept once two frames in a row have drawn it, so that what moves by fractions costs no more than before.
class ShapeCache {
public:
    // Draws the shape of a command on a clear context, whose matrix puts it where the stamp's pixels are.
    using Drawing = std::function<void(cairo_t*, const Affine& toPixels)>;

    struct Stamp {
        cairo_surface_t* surface;
        IVec2 corner; // Where its first pixel goes.
    };

    void BeginFrame();
    // The shape as pixels to copy onto the screen with OVER, or none when the shape is not kept.
    std::optional<Stamp> Find(const DrawCommand& command, cairo_antialias_t smoothing, const Drawing& draw);
    // How many shapes this frame has found.
    int found() const { return _found; }

private:
    struct Entry {
        CairoSurface surface;
        IVec2 corner; // From the whole pixels of the command's offset.
        size_t bytes;
        int64_t usedInFrame;
    };

    void Forget(int64_t usedBefore);

    std::unordered_map<uint64_t, Entry> _entries;
    std::unordered_map<uint64_t, int64_t> _sightings; // The last frame in which a shape that is not kept was drawn.
    int64_t _frame = 0;
    size_t _bytes = 0;
    int _found = 0;
};

} // namespace mirvel
