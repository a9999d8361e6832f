/*
 * Renders artworks into rasters and hands the same raster out again while it is asked for at the
 * same scale and finish. In animated frames Get may lend one of another scale; otherwise Exact
 * searches the artwork's variants and builds what is missing: a turned one from the upright one, a
 * recoloured one from the plain one, and the plain one with cairo. Each use stamps the frame
 * number that BeginFrame advances, and by these stamps Trim forgets the oldest once _bytes passes
 * the budget.
 */
#include "engine/graphics/paint/RasterCache.h"

#include <algorithm>
#include <span>

#include "engine/graphics/Palette.h"

namespace mirvel {
namespace {

constexpr size_t BUDGET_BYTES = 20 << 20;
constexpr size_t OVERHEAD_BYTES = 4096; // Stands for the artwork that a raster keeps alive.
constexpr int64_t LONGEST_IDLE_FRAMES = 4096;
constexpr size_t CROWDED_VARIANTS = 64;
// At 4 bytes a pixel this is 32 MiB, more than the whole budget; such a raster still stays while
// it is in use, since Trim spares the last frame's.
constexpr float MOST_PIXELS = 8 << 20;
constexpr float LONGEST_SIDE = 16384;
constexpr float SIZE_NOISE = 0.01f;
constexpr float GREATEST_ENLARGEMENT = 1.35f; // Of a borrowed raster.

size_t CostOf(const Raster& raster) {
    return sizeof(uint32_t) * raster.size.x * raster.size.y + OVERHEAD_BYTES;
}

std::shared_ptr<Raster> Blank(IVec2 size, Vec2 scale) {
    return std::make_shared<Raster>(
        Raster{CairoSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y)), size, scale});
}

// Cairo is flushed so that its drawing has reached memory. The span is empty when the surface has
// no data.
std::span<uint32_t> PixelsOf(const Raster& raster) {
    cairo_surface_flush(raster.surface.get());
    auto* first = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(raster.surface.get()));
    return {first, first ? static_cast<size_t>(raster.size.x) * raster.size.y : 0};
}

std::shared_ptr<Raster> Rasterise(const Artwork& artwork, Vec2 scale, Color ink) {
    const Rect extent = artwork.extent();
    const Vec2 wanted = extent.size() * scale;
    // Shrinks what is too large: 8192 by 4096 is four times the pixel limit, so the root gives 0.5
    // and the raster becomes 4096 by 2048.
    scale *=
        std::min({1.0f, std::sqrt(MOST_PIXELS / (wanted.x * wanted.y)), LONGEST_SIDE / std::max(wanted.x, wanted.y)});

    // Without SIZE_NOISE a side of 100.004 would get 101 pixels. Each side keeps at least one
    // pixel.
    auto raster = Blank(glm::max(glm::ceil(extent.size() * scale - SIZE_NOISE), 1.0f), scale);
    const CairoContext cairo(cairo_create(raster->surface.get()));
    cairo_scale(cairo.get(), scale.x, scale.y);
    cairo_translate(cairo.get(), -extent.x, -extent.y);
    artwork.Render(cairo.get(), ink);
    return raster;
}

// Pixels are premultiplied 0xAARRGGBB.
uint32_t Recoloured(uint32_t pixel, const Finish& finish) {
    Vec3 color =
        Vec3(pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF) * Vec3(finish.tint.r, finish.tint.g, finish.tint.b);
    if (finish.grey) {
        // Premultiplied: the well's share scales with the pixel's alpha as the colour's does.
        const float alpha = static_cast<float>(pixel >> 24);
        const Color well = finish.well.a > 0 ? finish.well * Color{alpha, alpha, alpha} : finish.well;
        // For an opaque white pixel and a well of 0.2, the well is 51 here and the result 51 +
        // (255 - 51) * 0.4 = 132.6, stored as 133.
        const Color greyed = Greyed(Luminance(color.r, color.g, color.b), well);
        color = Vec3(greyed.r, greyed.g, greyed.b);
    }
    const glm::uvec3 bytes = color + 0.5f;
    return (pixel & 0xFF000000) | bytes.r << 16 | bytes.g << 8 | bytes.b;
}

std::shared_ptr<Raster> Recolour(const Raster& plain, const Finish& finish) {
    auto raster = Blank(plain.size, plain.scale);
    const std::span<uint32_t> target = PixelsOf(*raster);
    const std::span<const uint32_t> source = PixelsOf(plain);
    // Flat art is mostly runs of one pixel value.
    for (size_t index = 0; index < std::min(source.size(), target.size()); ++index) {
        const bool repeats = index > 0 && source[index] == source[index - 1];
        target[index] = repeats ? target[index - 1] : Recoloured(source[index], finish);
    }
    cairo_surface_mark_dirty(raster->surface.get());
    return raster;
}

std::shared_ptr<Raster> Turn(const Raster& upright, int quarterTurns) {
    const IVec2 size = quarterTurns % 2 == 0 ? upright.size : IVec2(upright.size.y, upright.size.x);
    auto raster = Blank(size, upright.scale);
    raster->quarterTurns = quarterTurns;
    const Affine turn = QuarterTurned(quarterTurns, upright.size);
    const cairo_matrix_t matrix{turn.xAxis.x, turn.xAxis.y, turn.yAxis.x, turn.yAxis.y, turn.offset.x, turn.offset.y};
    const CairoContext cairo(cairo_create(raster->surface.get()));
    cairo_set_matrix(cairo.get(), &matrix);
    cairo_set_source_surface(cairo.get(), upright.surface.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo.get()), CAIRO_FILTER_NEAREST);
    cairo_set_operator(cairo.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(cairo.get());
    return raster;
}

} // namespace

// The offset brings the turned box back to zero: with a size of 30 by 10 turned once, (0, 10) goes
// to (0, 0) and (30, 0) to (10, 30). A turn of -1 counts as 3.
Affine QuarterTurned(int quarterTurns, Vec2 size) {
    switch ((quarterTurns % 4 + 4) % 4) {
        case 1:
            return {{0, 1}, {-1, 0}, {size.y, 0}};
        case 2:
            return {{-1, 0}, {0, -1}, size};
        case 3:
            return {{0, -1}, {1, 0}, {0, size.x}};
        default:
            return {};
    }
}

RasterCache& RasterCache::inst() {
    static RasterCache cache;
    return cache;
}

void RasterCache::BeginFrame(bool animated) {
    ++_frame;
    _animated = animated;
    if (_palette != Palette::selected()) {
        _palette = Palette::selected();
        for (auto& [artwork, entry] : _entries) {
            // _frame has just advanced, so this drops each variant the artwork has.
            if (artwork->followsPalette())
                Forget(entry, _frame);
        }
    }
    Trim();
}

std::shared_ptr<const Raster> RasterCache::Get(const std::shared_ptr<const Artwork>& artwork, Vec2 scale,
                                               const Finish& finish) {
    // The key is a bare address. The entry keeps the artwork alive, so the address cannot pass to
    // another artwork while the entry exists.
    Entry& entry = _entries[artwork.get()];
    if (!entry.artwork)
        entry.artwork = artwork;
    Variant* borrowed = _animated ? Borrow(entry, scale, finish) : nullptr;
    if (!borrowed)
        return Exact(entry, scale, finish);
    borrowed->usedInFrame = _frame;
    return borrowed->raster;
}

std::shared_ptr<const Raster> RasterCache::GetTurned(const std::shared_ptr<const Artwork>& artwork, Vec2 scale,
                                                     const Finish& finish, int quarterTurns) {
    Entry& entry = _entries[artwork.get()];
    if (!entry.artwork)
        entry.artwork = artwork;
    return Exact(entry, scale, finish, quarterTurns);
}

// The smallest raster that is sharp enough, or null when this scale has or deserves its own.
RasterCache::Variant* RasterCache::Borrow(Entry& entry, Vec2 scale, const Finish& finish) const {
    Variant* best = nullptr;
    for (Variant& variant : entry.variants) {
        if (variant.finish != finish || variant.quarterTurns != 0)
            continue;
        if (variant.askedScale == scale)
            return nullptr;
        // A raster made for scale 1 can stand in up to 1.35 but not at 1.4.
        const Vec2 reach = variant.askedScale * GREATEST_ENLARGEMENT;
        if (reach.x >= scale.x && reach.y >= scale.y && (!best || variant.askedScale.x < best->askedScale.x))
            best = &variant;
    }
    std::erase_if(entry.loans, [this](const Loan& loan) { return loan.frame < _frame - 1; });
    if (std::ranges::any_of(entry.loans, [&](const Loan& loan) { return loan.frame < _frame && loan.scale == scale; }))
        return nullptr;
    // Noted so that the same scale in the next frame is refused a loan and gets its own raster.
    entry.loans.push_back({scale, _frame});
    return best;
}

std::shared_ptr<const Raster> RasterCache::Exact(Entry& entry, Vec2 scale, const Finish& finish, int quarterTurns) {
    for (Variant& variant : entry.variants) {
        if (variant.askedScale == scale && variant.finish == finish && variant.quarterTurns == quarterTurns) {
            variant.usedInFrame = _frame;
            return variant.raster;
        }
    }
    // Keeps what this frame or the last one used, so the count may still pass the limit.
    if (entry.variants.size() >= CROWDED_VARIANTS)
        Forget(entry, _frame - 1);
    const Finish plain{.ink = finish.ink};
    std::shared_ptr<Raster> raster;
    // The inner calls may append to entry.variants, so no reference into it may be held across
    // them. Later hits on a derived raster do not stamp its base, which can be forgotten first.
    if (quarterTurns != 0)
        raster = Turn(*Exact(entry, scale, finish), quarterTurns);
    else if (finish == plain)
        raster = Rasterise(*entry.artwork, scale, finish.ink);
    else
        raster = Recolour(*Exact(entry, scale, plain), finish);
    entry.variants.push_back({raster, scale, finish, _frame, quarterTurns});
    _bytes += CostOf(*raster);
    return raster;
}

void RasterCache::Forget(Entry& entry, int64_t usedBefore) {
    std::erase_if(entry.variants, [&](const Variant& variant) {
        const bool stale = variant.usedInFrame < usedBefore;
        // A raster still held by a command lives on through its shared pointer but no longer
        // counts.
        _bytes -= stale ? CostOf(*variant.raster) : 0;
        return stale;
    });
}

void RasterCache::ForgetAll(int64_t usedBefore) {
    for (auto& [artwork, entry] : _entries)
        Forget(entry, usedBefore);
    std::erase_if(_entries, [](const auto& held) { return held.second.variants.empty(); });
}

// What the last frame drew always stays.
void RasterCache::Trim() {
    // Each pass halves the idle time allowed. At frame 5000 the first drops what was last used
    // before frame 904; the final one, with 1, still spares frame 4999, even over the budget.
    for (int64_t idleFrames = LONGEST_IDLE_FRAMES; _bytes > BUDGET_BYTES && idleFrames > 0; idleFrames /= 2)
        ForgetAll(_frame - idleFrames);
}

} // namespace mirvel
