#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/graphics/paint/Artwork.h"

namespace mirvel {

// An artwork's pixels at one scale. They never change.
struct Raster {
    CairoSurface surface;
    IVec2 size;
    Vec2 scale;           // Pixels for each unit of the artwork, along its own axes.
    int quarterTurns = 0; // Clockwise, so that drawing it turned is a plain copy.
};

// Where each pixel of a picture of `size` goes when it is turned clockwise by `quarterTurns` within its box.
Affine QuarterTurned(int quarterTurns, Vec2 size);

// The colours of a raster. They are opaque: alpha is applied when the raster is painted.
struct Finish {
    Color ink;
    Color tint = Color::White();
    bool grey = false;
    Color well; // The tone that greyed colours sink into: the palette's well when the finish was asked for.
    bool operator==(const Finish&) const = default;
};

// Rasterises each artwork once per scale and finish, and forgets what has not been drawn for longest.
class RasterCache {
public:
    static RasterCache& inst();

    // In an animated frame, an artwork whose scale is still changing borrows a raster of another scale. It gets its
    // own as soon as it asks for the same scale in two frames running.
    void BeginFrame(bool animated);
    std::shared_ptr<const Raster> Get(const std::shared_ptr<const Artwork>& artwork, Vec2 scale, const Finish& finish);
    // The exact raster, turned: pixman filters a turned raster pixel by pixel, but copies an upright one fast.
    std::shared_ptr<const Raster> GetTurned(const std::shared_ptr<const Artwork>& artwork, Vec2 scale,
                                            const Finish& finish, int quarterTurns);
    void ReleaseUnused() { ForgetAll(_frame); }

private:
    struct Variant {
        std::shared_ptr<const Raster> raster;
        Vec2 askedScale;
        Finish finish;
        int64_t usedInFrame;
        int quarterTurns = 0;
    };

    struct Loan {
        Vec2 scale;
        int64_t frame;
    };

    struct Entry {
        std::shared_ptr<const Artwork> artwork;
        std::vector<Variant> variants;
        std::vector<Loan> loans;
    };

    Variant* Borrow(Entry& entry, Vec2 scale, const Finish& finish) const;
    std::shared_ptr<const Raster> Exact(Entry& entry, Vec2 scale, const Finish& finish, int quarterTurns = 0);
    void Forget(Entry& entry, int64_t usedBefore);
    void ForgetAll(int64_t usedBefore);
    void Trim();

    std::unordered_map<const Artwork*, Entry> _entries;
    std::string _palette;
    int64_t _frame = 0;
    size_t _bytes = 0;
    bool _animated = false;
};

// The brightness that stands for a colour when it is greyed.
constexpr float Luminance(float red, float green, float blue) {
    return 0.299f * red + 0.587f * green + 0.114f * blue;
}

// A disabled control keeps the order of its brightnesses at a fraction of their contrast, in the tone of the
// palette's well, so that it sinks into the ground of a dark theme as well as of a light one. Without a well
// (a clear one), the brightness alone stands.
constexpr float GREYED_CONTRAST = 0.4f;
constexpr Color Greyed(float luminance, const Color& well) {
    if (well.a <= 0)
        return {luminance, luminance, luminance};
    const auto toward = [&](float tone) { return tone + (luminance - tone) * GREYED_CONTRAST; };
    return {toward(well.r), toward(well.g), toward(well.b)};
}

} // namespace mirvel
