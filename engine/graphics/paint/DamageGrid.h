#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/paint/DrawCommand.h"

namespace mirvel {

// Finds where one frame differs from the last. The screen is cut into tiles, and each tile keeps a fingerprint of the
// commands that reach into it, in their order. Rasters count by address, so the last frame's must still be alive.
class DamageGrid {
public:
    // The regions to paint again: the changed tiles of each row in runs, and runs that touch the row above joined
    // to what they touch, so that changes far apart are painted apart.
    std::vector<PixelBox> Compare(std::span<const DrawCommand> commands, IVec2 pixels);
    void Invalidate() { _tiles.clear(); }

private:
    std::vector<uint64_t> _tiles;
};

} // namespace mirvel
