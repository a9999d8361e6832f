#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Result.h"

namespace mirvel {

// Turns the engine's frames into pixels, with or without a window. It records each frame into a display list
// and paints only the region in which the list differs from the last one.
class Renderer {
public:
    explicit Renderer(IVec2 pixels);
    ~Renderer();

    void Resize(IVec2 pixels);
    // False when the picture is unchanged and nothing was painted.
    bool Render();
    // Makes the next Render paint everything.
    void Invalidate();
    // Frees the rasters of the pictures and texts that are not on the screen.
    static void ReleaseUnusedArt();

    // The box around what the last Render painted, and the boxes that it painted.
    Rect paintedRegion() const;
    std::vector<Rect> paintedRegions() const;
    // How many small shapes the last Render copied from those it keeps, rather than traced them afresh.
    int copiedShapes() const;
    IVec2 size() const;
    std::span<const uint32_t> pixels() const; // 0xAARRGGBB, row by row.
    Color PixelAt(IVec2 pixel) const;
    Result<> WritePng(const std::filesystem::path& file) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

// Writes the screen as it is now, one pixel per unit.
Result<> CaptureScreen(const std::filesystem::path& file);

} // namespace mirvel
