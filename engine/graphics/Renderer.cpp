/*
 * Draws the engine's current frame into a pixel buffer through cairo, repainting only what
 * changed. Render records the frame's commands, has the damage grid compare them with those of the
 * frame before, and paints the boxes it gets back; the accessors then report on that last paint.
 * The pixels carry over from one Render to the next, so a new size or smoothing level has to go
 * through Invalidate.
 */
#include "engine/graphics/Renderer.h"

#include "engine/graphics/Palette.h"
#include "engine/graphics/Quality.h"
#include "engine/graphics/paint/CairoPainter.h"
#include "engine/graphics/paint/DamageGrid.h"
#include "engine/graphics/paint/DisplayList.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Layer.h"
#include "engine/loop/Time.h"
#include "engine/system/Files.h"

namespace mirvel {
namespace {

// Cairo delivers the PNG in pieces, and each is appended to the string that came in as the
// closure.
cairo_status_t AppendBytes(void* target, const unsigned char* bytes, unsigned count) {
    static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(bytes), count);
    return CAIRO_STATUS_SUCCESS;
}

void Record(DisplayList& list, IVec2 pixels) {
    static const Paint BACKDROP = "ground";
    list.Begin(pixels);
    // The backdrop is recorded first, so a repainted region starts with it instead of building on
    // the last frame's shapes.
    list.FillRect(Rect::At({0, 0}, Screen::SIZE), BACKDROP.color(), 0);
    Engine::Draw(list);
    list.End();
}

} // namespace

struct Renderer::State {
    IVec2 size{0, 0};
    std::vector<uint32_t> pixels;
    // Draws into the memory of pixels without owning it. It is declared after pixels so that it is
    // destroyed before them.
    CairoSurface surface;
    DisplayList list;
    DisplayList lastList; // Keeps the last frame's rasters alive until they have been compared.
    DamageGrid damage;
    ShapeCache shapes;
    PixelBox painted;
    std::vector<PixelBox> regions;
    QualityLevel quality = Quality::smoothing();
    // Empty until the first Render. An empty value equals no frame number, so the first frame
    // counts as a still.
    std::optional<int64_t> renderedFrame;
};

Renderer::Renderer(IVec2 pixels) : _state(std::make_unique<State>()) {
    Resize(pixels);
}

// Defined here because unique_ptr needs the complete State to delete it.
Renderer::~Renderer() = default;

void Renderer::Resize(IVec2 pixels) {
    // At least 1 by 1, so PixelAt has a pixel to clamp to. A new State's {0, 0} differs from that,
    // so the constructor's call gets past the check below.
    const IVec2 size = glm::max(pixels, 1);
    if (size == _state->size)
        return;
    // The surface points into pixels, so it must go before assign can move that memory.
    _state->surface.reset();
    _state->size = size;
    _state->pixels.assign(static_cast<size_t>(size.x) * size.y, 0);
    _state->surface.reset(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(_state->pixels.data()),
                                                              CAIRO_FORMAT_ARGB32, size.x, size.y,
                                                              size.x * static_cast<int>(sizeof(uint32_t))));
    Invalidate();
}

bool Renderer::Render() {
    State& state = *_state;
    // A picture that does not follow on the last frame's is a still, and must be sharp at once.
    const bool animated = std::exchange(state.renderedFrame, Time::frameCount()) == Time::frameCount() - 1;
    RasterCache::inst().BeginFrame(animated);
    state.shapes.BeginFrame();
    std::swap(state.list, state.lastList);
    Record(state.list, state.size);

    // A new level calls for repainting even where the commands stay the same. This must come
    // before Compare, which the invalidation is meant for.
    if (std::exchange(state.quality, Quality::smoothing()) != Quality::smoothing())
        Invalidate();
    state.painted = {};
    state.regions = state.damage.Compare(state.list.commands(), state.size);
    for (const PixelBox& region : state.regions) {
        PaintRegion(state.surface.get(), state.list.commands(), region, &state.shapes);
        state.painted = state.painted.Union(region);
    }
    // Cairo may hold drawing back, so it is flushed before anyone reads the pixels directly.
    cairo_surface_flush(state.surface.get());
    return !state.painted.empty();
}

void Renderer::Invalidate() {
    _state->damage.Invalidate();
}

void Renderer::ReleaseUnusedArt() {
    RasterCache::inst().ReleaseUnused();
}

Rect Renderer::paintedRegion() const {
    return _state->painted.rect();
}

std::vector<Rect> Renderer::paintedRegions() const {
    std::vector<Rect> regions;
    for (const PixelBox& region : _state->regions)
        regions.push_back(region.rect());
    return regions;
}

int Renderer::copiedShapes() const {
    return _state->shapes.found();
}

IVec2 Renderer::size() const {
    return _state->size;
}

std::span<const uint32_t> Renderer::pixels() const {
    return _state->pixels;
}

Color Renderer::PixelAt(IVec2 pixel) const {
    // Outside the picture, the nearest edge pixel answers: at 100 by 50, (120, -3) reads (99, 0).
    const IVec2 inside = glm::clamp(pixel, IVec2(0), _state->size - 1);
    return Color::Rgb(_state->pixels[static_cast<size_t>(inside.y) * _state->size.x + inside.x]);
}

Result<> Renderer::WritePng(const std::filesystem::path& file) const {
    std::string png;
    // Success is status 0. Encoding goes to memory first, so a failure here leaves the file
    // untouched.
    if (const cairo_status_t status = cairo_surface_write_to_png_stream(_state->surface.get(), &AppendBytes, &png))
        return Fail("cannot encode {}: {}", file.string(), cairo_status_to_string(status));
    return WriteFile(file, png);
}

Result<> CaptureScreen(const std::filesystem::path& file) {
    Renderer renderer({Screen::WIDTH, Screen::HEIGHT});
    renderer.Render();
    return renderer.WritePng(file);
}

} // namespace mirvel
