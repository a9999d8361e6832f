/*
 * Finds what needs repainting by comparing two frames tile by tile. FingerprintTiles mixes into
 * each tile the fingerprints of the commands whose bounds touch it; Compare checks these against
 * the previous call's and gathers changed tiles into boxes. Each call sets the baseline for the
 * next, so the caller must paint every box it gets.
 */
#include "engine/graphics/paint/DamageGrid.h"

#include <algorithm>
#include <utility>

#include "engine/graphics/paint/Fingerprint.h"

namespace mirvel {
namespace {

constexpr int TILE_PIXELS = 32;
// Changes this close in a row are painted as one, which paints what lies across the gap once rather than twice.
constexpr int JOINED_GAP_TILES = 1;

std::vector<uint64_t> FingerprintTiles(std::span<const DrawCommand> commands, IVec2 grid) {
    std::vector<uint64_t> tiles(static_cast<size_t>(grid.x) * grid.y);
    for (const DrawCommand& command : commands) {
        const uint64_t fingerprint = Fingerprint(command).value();
        const IVec2 first = command.bounds.min / TILE_PIXELS;
        // The maximum is exclusive: bounds from 30 to 64 cover tiles 0 and 1. Bounds must lie
        // within the surface, since they index the grid directly.
        const IVec2 last = (command.bounds.max - 1) / TILE_PIXELS;
        for (int row = first.y; row <= last.y; ++row) {
            for (int tile = row * grid.x + first.x; tile <= row * grid.x + last.x; ++tile)
                tiles[tile] = Fingerprint::Mix(tiles[tile], fingerprint);
        }
    }
    return tiles;
}

} // namespace

std::vector<PixelBox> DamageGrid::Compare(std::span<const DrawCommand> commands, IVec2 pixels) {
    // Rounded up, so 100 pixels take 4 tiles; the last is partial.
    const IVec2 grid = (pixels + TILE_PIXELS - 1) / TILE_PIXELS;
    const std::vector<uint64_t> before = std::exchange(_tiles, FingerprintTiles(commands, grid));
    if (before.size() != _tiles.size())
        return {{{0, 0}, pixels}};

    const auto changed = [&](int row, int column) {
        // The look-ahead below asks beyond the last column, which counts as unchanged.
        return column < grid.x && before[row * grid.x + column] != _tiles[row * grid.x + column];
    };
    std::vector<PixelBox> regions;
    std::vector<size_t> open; // The regions that reach down to the row above.
    for (int row = 0; row < grid.y; ++row) {
        std::vector<size_t> reaching;
        for (int column = 0; column < grid.x; ++column) {
            if (!changed(row, column))
                continue;
            const int first = column;
            // With tiles 3, 5 and 9 changed, the run goes from 3 to 5, and 9 starts another.
            while (changed(row, column + 1) || changed(row, column + 1 + JOINED_GAP_TILES))
                ++column;
            const IVec2 corner = IVec2(first, row) * TILE_PIXELS;
            const PixelBox run{corner, glm::min(IVec2(column + 1, row + 1) * TILE_PIXELS, pixels)};
            const auto below = std::ranges::find_if(open, [&](size_t region) {
                return regions[region].min.x < run.max.x && run.min.x < regions[region].max.x;
            });
            if (below == open.end()) {
                reaching.push_back(regions.size());
                regions.push_back(run);
            } else {
                regions[*below] = regions[*below].Union(run);
                reaching.push_back(*below);
                // A region takes in one run per row. A second run beneath it starts its own box,
                // so boxes may overlap.
                open.erase(below);
            }
        }
        open = std::move(reaching);
    }
    return regions;
}

} // namespace mirvel
