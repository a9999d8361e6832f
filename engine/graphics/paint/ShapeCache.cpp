/*
 * Decides for each shape whether its pixels can be copied instead of drawn afresh. BeginFrame has
 * to open every frame, as it advances the counter by which sightings and entries age. Find reduces
 * a command to a key that ignores whole-pixel shifts, gives none at a first sighting, and in the
 * next frame has the caller's function draw the shape into a surface that later calls reuse.
 */
#include "engine/graphics/paint/ShapeCache.h"

#include <algorithm>

#include "engine/graphics/paint/Fingerprint.h"

namespace mirvel {
namespace {

constexpr size_t BUDGET_BYTES = 8 << 20;
constexpr int LARGEST_AREA = 256 * 256; // Beyond it, filling wide runs of one colour beats copying.
constexpr size_t MOST_POINTS = 256;
constexpr int64_t LONGEST_IDLE_FRAMES = 600;

const Path* PathOf(const DrawCommand::Shape& shape) {
    if (const auto* fill = std::get_if<DrawCommand::FillPath>(&shape))
        return &fill->path;
    if (const auto* stroke = std::get_if<DrawCommand::StrokePath>(&shape))
        return &stroke->path;
    return nullptr;
}

// All that the shape may cover, in its own units.
std::optional<Rect> ExtentOf(const DrawCommand::Shape& shape) {
    if (const auto* fill = std::get_if<DrawCommand::FillRoundRect>(&shape))
        return fill->rect;
    if (const auto* fill = std::get_if<DrawCommand::FillPath>(&shape))
        return fill->path.Bounds();
    if (const auto* stroke = std::get_if<DrawCommand::StrokePath>(&shape))
        return stroke->path.Bounds().Grown(stroke->style.width / 2);
    return std::nullopt;
}

} // namespace

void ShapeCache::BeginFrame() {
    ++_frame;
    _found = 0;
    // Only sightings from the frame just past survive, so a shape that skips a frame counts as new
    // again.
    std::erase_if(_sightings, [this](const auto& sighting) { return sighting.second < _frame - 1; });
    // Over budget, everything the last frame did not use goes. Find may pass the budget within a
    // frame, but stops at twice its size.
    if (_bytes > BUDGET_BYTES)
        Forget(_frame - 1);
    else if (_frame % LONGEST_IDLE_FRAMES == 0)
        Forget(_frame - LONGEST_IDLE_FRAMES);
}

std::optional<ShapeCache::Stamp> ShapeCache::Find(const DrawCommand& command, cairo_antialias_t smoothing,
                                                  const Drawing& draw) {
    const Path* path = PathOf(command.shape);
    const std::optional<Rect> extent = ExtentOf(command.shape);
    if (command.blend != Blend::Normal || !extent || (path && path->points().size() > MOST_POINTS))
        return std::nullopt;

    // The shape is the same wherever whole pixels take it.
    const Vec2 shift = glm::floor(command.transform.offset);
    Affine local = command.transform;
    // Offsets of 10.25 and 57.25 both leave 0.25 and so share a key. Floor keeps the remainder
    // from 0 up to 1 for negative offsets too: -0.25 splits into -1 and 0.75.
    local.offset -= shift;
    const PixelBox box = PixelBox::Around(local.Bounds(*extent));
    if (box.empty() || int64_t{box.size().x} * box.size().y > LARGEST_AREA)
        return std::nullopt;

    const uint64_t key =
        Fingerprint().AddShape(command.shape).Add(local, command.color, static_cast<int>(smoothing)).value();
    auto found = _entries.find(key);
    if (found == _entries.end()) {
        const auto [sighting, first] = _sightings.try_emplace(key, _frame);
        // Repeats within one frame are still a single sighting.
        if (first || sighting->second == _frame) {
            sighting->second = _frame;
            return std::nullopt;
        }
        _sightings.erase(sighting);
        const size_t bytes = sizeof(uint32_t) * box.size().x * box.size().y;
        if (_bytes + bytes > 2 * BUDGET_BYTES)
            return std::nullopt;

        CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.size().x, box.size().y));
        {
            const CairoContext cairo(cairo_create(surface.get()));
            cairo_set_antialias(cairo.get(), smoothing);
            SetSourceColor(cairo.get(), command.color);
            // Puts the box's corner on the surface's first pixel; the entry keeps that corner so
            // that the stamp can undo the shift.
            draw(cairo.get(), Affine::Translation(-Vec2(box.min)) * local);
        }
        cairo_surface_flush(surface.get());
        _bytes += bytes;
        found = _entries.emplace(key, Entry{std::move(surface), box.min, bytes, _frame}).first;
    }
    found->second.usedInFrame = _frame;
    ++_found;
    // The surface still belongs to the cache and BeginFrame may free it, so a stamp is good for
    // the current frame only.
    return Stamp{found->second.surface.get(), found->second.corner + IVec2(shift)};
}

void ShapeCache::Forget(int64_t usedBefore) {
    std::erase_if(_entries, [&](const auto& held) {
        const bool stale = held.second.usedInFrame < usedBefore;
        _bytes -= stale ? held.second.bytes : 0;
        return stale;
    });
}

} // namespace mirvel
