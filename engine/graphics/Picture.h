#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Result.h"
#include "engine/graphics/Palette.h"
#include "engine/graphics/Path.h"

namespace mirvel {

// Art: an SVG drawing, or a downloaded PNG. It is rasterised once per size, tint and (if it uses one) palette.
// An SVG may name palette colours as var(--card). Draw in white and greys what is to be tinted.
class Picture {
public:
    using Ref = std::shared_ptr<const Picture>;

    // The same file gives the same picture.
    static Result<Ref> Load(const std::filesystem::path& file);
    // By resource name; logs and gives null when that fails.
    static Ref Named(std::string_view name);
    static Result<Ref> FromBytes(std::string_view bytes);
    // A part of another picture, in its units, rasterised on its own: it can be turned or scaled without a clip.
    // Null for no picture or a part without area.
    static Ref Crop(const Ref& whole, const Rect& part);
    // The picture turned about its middle, clockwise in its own units, and rasterised so: one that keeps its turn is
    // painted without filtering. Its size is that of what it covers. Null for no picture.
    static Ref Turned(const Ref& whole, float degrees);
    // Outlines filled one over the other, in the picture's units with y down: vector art that is drawn again and
    // again in one place is painted as a raster. Palette colours follow the palette.
    static Ref Filled(Vec2 size, std::vector<std::pair<Path, Paint>> fills);
    // A line along the path, in the path's units, with round joins. It covers the path's bounds grown by its width,
    // which is where it is to be drawn. A dash of 0 is a solid line.
    static Ref Stroked(const Path& path, Paint paint, float width, bool roundCaps, float dash);

    virtual ~Picture() = default;
    virtual Vec2 size() const = 0;
};

} // namespace mirvel
