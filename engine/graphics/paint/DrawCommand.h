#pragma once

#include <memory>
#include <variant>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/paint/PixelBox.h"

namespace mirvel {

struct Raster;

// One step of a recorded frame. It carries all that its pixels depend on, so any part of the screen can be painted
// from the commands that reach into it.
struct DrawCommand {
    struct FillBounds {};
    struct FillRoundRect {
        Rect rect;
        float radius;
    };
    struct FillPath {
        Path path;
    };
    struct StrokePath {
        Path path;
        StrokeStyle style;
    };
    struct PaintRaster {
        std::shared_ptr<const Raster> raster;
    };

    // What follows goes to a clear sheet. The two ends lay sheets onto what is below them:
    //   BeginGroup, content, EndClip                      through a path
    //   BeginGroup, content, BeginGroup, mask, EndMask    through the mask's alpha
    struct BeginGroup {};
    struct EndClip {
        Path path;
        bool reversed;
    };
    struct EndMask {
        bool reversed;
    };

    using Shape =
        std::variant<FillBounds, FillRoundRect, FillPath, StrokePath, PaintRaster, BeginGroup, EndClip, EndMask>;

    Shape shape;
    Affine transform; // From the shape's units to pixels.
    Color color;      // A raster takes only the alpha.
    Blend blend = Blend::Normal;
    PixelBox bounds; // It paints nothing outside them.
};

} // namespace mirvel
