/*
 * Turns canvas calls into a flat list of commands in pixels. A drawing call works out the pixel
 * box it may touch, stops if clipping leaves that empty, and otherwise goes through Add, which
 * appends a command and grows the innermost open group. Clips that are not plain boxes, and masks,
 * become groups: a BeginGroup goes in without bounds, and CloseGroup fills them in or cuts the
 * group out again. Begin has to come first, and the list is complete only after End.
 */
#include "engine/graphics/paint/DisplayList.h"

#include "engine/graphics/Palette.h"
#include "engine/loop/Layer.h"

namespace mirvel {
namespace {

constexpr float UPRIGHT_TOLERANCE = 1e-4f;
constexpr float UNIT_SCALE_TOLERANCE = 2e-3f;
constexpr float SCALE_STEPS = 4096; // Rounding to these keeps float noise from asking for new rasters.
constexpr float SHORTEST_DASH_PIXELS = 0.5f;

// Compares the smaller part with the larger one, so the length does not matter: (1000, 0.05)
// passes because 0.05 <= 0.1. A zero vector passes too.
bool IsAlongAxis(Vec2 vector) {
    const Vec2 size = glm::abs(vector);
    return std::min(size.x, size.y) <= UPRIGHT_TOLERANCE * std::max(size.x, size.y);
}

// Turned by a multiple of 90 degrees at most.
bool IsUpright(const Affine& transform) {
    return IsAlongAxis(transform.xAxis) && IsAlongAxis(transform.yAxis);
}

Vec2 ScaleOf(const Affine& transform) {
    return {glm::length(transform.xAxis), glm::length(transform.yAxis)};
}

Affine Mapping(const Rect& from, const Rect& to) {
    return Affine::Translation(to.origin()) * Affine::Scaling(to.size() / from.size()) *
           Affine::Translation(-from.origin());
}

// A hairline keeps one pixel.
PixelBox Snapped(const Rect& rect) {
    PixelBox box = PixelBox::Nearest(rect);
    // A rectangle from 3.1 to 3.3 has both sides rounded to 3 and would vanish; here it becomes 3
    // to 4.
    box.max = glm::max(box.max, box.min + 1);
    return box;
}

// A raster that lands pixel for pixel is copied instead of filtered.
std::optional<Affine> OnPixelGrid(const Affine& transform) {
    const Vec2 error = glm::abs(ScaleOf(transform) - 1.0f);
    if (!IsUpright(transform) || std::max(error.x, error.y) > UNIT_SCALE_TOLERANCE)
        return std::nullopt;
    // After the checks above, rounding leaves -1, 0 or 1 in the axes, which QuarterTurnsOf can
    // compare exactly.
    return Affine{glm::round(transform.xAxis), glm::round(transform.yAxis), glm::round(transform.offset)};
}

// How far a transform on the pixel grid turns clockwise; 0 also when it mirrors.
int QuarterTurnsOf(const Affine& onGrid) {
    // In a pure turn the y axis is the x axis turned once more. A mirror such as (1, 0), (0, -1)
    // fails this, as (0, 1) is expected.
    if (onGrid.yAxis != Vec2(-onGrid.xAxis.y, onGrid.xAxis.x))
        return 0;
    if (onGrid.xAxis.x != 0)
        return onGrid.xAxis.x > 0 ? 0 : 2;
    return onGrid.xAxis.y > 0 ? 1 : 3;
}

bool HasArea(const Rect& rect) {
    return rect.width > 0 && rect.height > 0;
}

Color Opaque(Color color) {
    return {Clamp01(color.r), Clamp01(color.g), Clamp01(color.b)};
}

} // namespace

void DisplayList::Begin(IVec2 pixels) {
    _commands.clear();
    _saved.clear();
    _groups.clear();
    _screen = {{0, 0}, pixels};
    _state = {.transform = Affine::Scaling(Vec2(pixels) / Screen::SIZE), .clip = _screen};
}

void DisplayList::End() {
    while (!_groups.empty())
        CloseGroup();
}

void DisplayList::Save() {
    _saved.push_back(_state);
    _saved.back().groupCount = _groups.size();
}

void DisplayList::Restore() {
    if (_saved.empty())
        return;
    // Clips made since the Save end here: with one group open at the Save and three now, two are
    // closed, innermost first.
    while (_groups.size() > _saved.back().groupCount)
        CloseGroup();
    _state = _saved.back();
    _saved.pop_back();
}

void DisplayList::ClipRect(const Rect& rect) {
    if (IsUpright(_state.transform))
        _state.clip = _state.clip.Intersection(PixelBox::Nearest(_state.transform.Bounds(rect)));
    else
        ClipPath(Path::Rectangle(rect), false);
}

void DisplayList::ClipPath(const Path& path, bool reversed) {
    // A reversed clip keeps what lies outside the path, so the path's bounds must not shrink the
    // box.
    if (!reversed)
        _state.clip = Reach(path.Bounds());
    // The path is turned into pixels now, because the transform may change before the group
    // closes.
    if (!_state.clip.empty())
        OpenGroup(DrawCommand::EndClip{path.Transformed(_state.transform), reversed});
}

bool DisplayList::IsVisible(const Rect& rect) const {
    return !Reach(rect).empty();
}

void DisplayList::FillRect(const Rect& rect, Color color, float cornerRadius) {
    if (!Shows(color) || !HasArea(rect) || !IsVisible(rect))
        return;
    if (cornerRadius > 0 || !IsUpright(_state.transform))
        return Add(DrawCommand::FillRoundRect{rect, cornerRadius}, _state.transform, Shaded(color), Reach(rect));

    const PixelBox bounds = Snapped(_state.transform.Bounds(rect)).Intersection(_state.clip);
    // An opaque fill of the whole screen hides what was recorded before it. No group may be open,
    // as it would hold an index into the list that is being cleared.
    const bool hidesAll = bounds == _screen && _groups.empty() && Shaded(color).a >= 1 && _state.blend == Blend::Normal;
    if (hidesAll)
        _commands.clear();
    Add(DrawCommand::FillBounds{}, {}, Shaded(color), bounds);
}

void DisplayList::Fill(const Path& path, Color color) {
    if (const PixelBox bounds = Reach(path.Bounds()); Shows(color) && !bounds.empty())
        Add(DrawCommand::FillPath{path}, _state.transform, Shaded(color), bounds);
}

void DisplayList::Stroke(const Path& path, Color color, const StrokeStyle& style) {
    const PixelBox bounds = Reach(path.Bounds().Grown(style.width / 2));
    if (!Shows(color) || !(style.width > 0) || bounds.empty())
        return;
    DrawCommand::StrokePath stroke{path, style};
    // At a scale of 0.2 a dash of 2 units would be 0.4 pixels long, below the limit, and is
    // dropped.
    if (!(style.dash * ScaleOf(_state.transform).x >= SHORTEST_DASH_PIXELS))
        stroke.style.dash = 0;
    Add(std::move(stroke), _state.transform, Shaded(color), bounds);
}

void DisplayList::DrawPicture(const Picture::Ref& picture, const Rect& rect, Color tint) {
    if (!Shows(tint) || !HasArea(rect) || !IsVisible(rect))
        return;
    const auto artwork = std::dynamic_pointer_cast<const Artwork>(picture);
    if (!artwork)
        return;
    Affine transform = _state.transform * Mapping(artwork->extent(), rect);
    if (IsUpright(transform)) {
        // The box is stretched to whole pixels, 10.4 to 20.3 becoming 10 to 20. The correction
        // goes after the transform, since it is measured in pixels.
        const Rect bounds = _state.transform.Bounds(rect);
        transform = Mapping(bounds, Snapped(bounds).rect()) * transform;
    }
    AddArtwork(artwork, transform, {.tint = Opaque(tint), .grey = _state.grey, .well = GreyedWell()}, tint.a);
}

void DisplayList::DrawText(const TextLayout::Ref& text, Vec2 origin, Color color) {
    const auto artwork = std::dynamic_pointer_cast<const Artwork>(text);
    if (artwork && Shows(color))
        AddArtwork(artwork, _state.transform * Affine::Translation(origin),
                   {.ink = Opaque(color), .grey = _state.grey, .well = GreyedWell()}, color.a);
}

void DisplayList::BeginMasked() {
    OpenGroup(std::nullopt);
}

void DisplayList::BeginMask() {
    // Clips opened within the content are closed first, so that the last group is the masked one.
    // A second BeginMask is ignored.
    if (!CloseClipsInsideMasked() || _groups.back().maskFirst)
        return;
    Group& group = _groups.back();
    group.maskFirst = _commands.size();
    // The mask is clipped to the content it is laid on. Its commands therefore lie inside content,
    // and growing the group by them changes nothing.
    _commands.push_back({.shape = DrawCommand::BeginGroup{}, .bounds = group.content});
    // The content has been faded already.
    _state = {.transform = group.outer.transform, .clip = group.content};
}

void DisplayList::EndMasked(bool reversed) {
    if (!CloseClipsInsideMasked())
        return;
    _state = _groups.back().outer;
    CloseGroup(reversed);
}

PixelBox DisplayList::Reach(const Rect& rect) const {
    return PixelBox::Around(_state.transform.Bounds(rect)).Intersection(_state.clip);
}

// Only greyed finishes depend on it, so that the others stay cached across palettes.
Color DisplayList::GreyedWell() const {
    const std::optional<int> well = _state.grey ? Palette::SlotOf("well") : std::nullopt;
    return well ? Palette::At(*well) : Color::Clear();
}

Color DisplayList::Shaded(Color color) const {
    if (_state.grey)
        color = Greyed(Luminance(color.r, color.g, color.b), GreyedWell()).WithAlpha(color.a);
    return color.WithAlpha(Clamp01(color.a * _state.alpha));
}

void DisplayList::Add(DrawCommand::Shape shape, const Affine& transform, Color color, const PixelBox& bounds) {
    if (bounds.empty())
        return;
    _commands.push_back({std::move(shape), transform, color, _state.blend, bounds});
    GrowGroup(bounds);
}

void DisplayList::AddArtwork(const std::shared_ptr<const Artwork>& artwork, const Affine& transform,
                             const Finish& finish, float alpha) {
    const Rect extent = artwork->extent();
    // A scale of 1.00001 becomes 4096.04 steps, is rounded to 4096 and asks for the raster of
    // scale 1 again.
    const Vec2 scale = glm::round(ScaleOf(transform) * SCALE_STEPS) / SCALE_STEPS;
    const bool shows = !PixelBox::Around(transform.Bounds(extent)).Intersection(_state.clip).empty();
    if (!shows || !HasArea(extent) || !(scale.x * scale.y > 0))
        return;

    auto raster = RasterCache::inst().Get(artwork, scale, finish);
    // The raster's own scale is used, as it may differ from the one asked for when it was borrowed
    // or held to the size limits.
    const Affine toPixels = transform * Affine::Translation(extent.origin()) * Affine::Scaling(1.0f / raster->scale);
    std::optional<Affine> onGrid = OnPixelGrid(toPixels);
    if (const int turns = onGrid ? QuarterTurnsOf(*onGrid) : 0; turns != 0) {
        // The new raster already holds the turn, so the turn is taken out of the placement, which
        // leaves upright axes. The inverse needs the size before turning: 30 by 10 is stored as 10
        // by 30 and swapped back.
        raster = RasterCache::inst().GetTurned(artwork, scale, finish, turns);
        const Vec2 uprightSize = turns % 2 == 0 ? Vec2(raster->size) : Vec2(raster->size.y, raster->size.x);
        onGrid = OnPixelGrid(*onGrid * QuarterTurned(turns, uprightSize).Inverse());
    }
    const Affine placement = onGrid.value_or(toPixels);
    const Rect source = Rect::At({0, 0}, raster->size).Grown(onGrid ? 0 : 1); // Filtering bleeds.
    if (placement.IsInvertible()) {
        Add(DrawCommand::PaintRaster{std::move(raster)}, placement, Shaded(Color::Black().WithAlpha(alpha)),
            PixelBox::Around(placement.Bounds(source)).Intersection(_state.clip));
    }
}

void DisplayList::GrowGroup(const PixelBox& bounds) {
    if (!_groups.empty())
        _groups.back().content = _groups.back().content.Union(bounds);
}

void DisplayList::OpenGroup(std::optional<DrawCommand::EndClip> clip) {
    // The index is taken before the BeginGroup is appended, so that it points at it.
    _groups.push_back({.first = _commands.size(), .outer = _state, .clip = std::move(clip)});
    _commands.push_back({.shape = DrawCommand::BeginGroup{}});
}

// A group's sheet is as small as its content. Masked content that never got its mask is dropped.
void DisplayList::CloseGroup(bool maskReversed) {
    Group group = std::move(_groups.back());
    // Popped before GrowGroup runs, so that the growth goes to the parent, which hears of this
    // content only now.
    _groups.pop_back();
    // Cuts off the BeginGroup with all that followed it; the parent is not grown.
    if (group.content.empty() || (!group.clip && !group.maskFirst))
        return _commands.resize(group.first);
    _commands[group.first].bounds = group.content;
    if (group.clip)
        _commands.push_back({.shape = std::move(*group.clip), .bounds = group.content});
    else
        _commands.push_back({.shape = DrawCommand::EndMask{maskReversed}, .bounds = group.content});
    GrowGroup(group.content);
}

// False when no masked content is open.
bool DisplayList::CloseClipsInsideMasked() {
    while (!_groups.empty() && _groups.back().clip)
        CloseGroup();
    return !_groups.empty();
}

} // namespace mirvel
