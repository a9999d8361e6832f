/*
 * Loads pictures from SVG, PNG and JPEG and makes others from paths or from existing pictures.
 * Named finds a file, Load reads it, and FromBytes picks the reader by the first bytes; both
 * lookups keep their results for the life of the program. Each kind of picture is also an Artwork
 * that can render itself with Cairo, which is how Crop and Turned wrap any of them. Pictures that
 * follow the palette look up their colours while rendering, so a cached one stays usable after the
 * palette changes.
 */
#include "engine/graphics/Picture.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/graphics/Palette.h"
#include "engine/graphics/paint/Artwork.h"
#include "engine/graphics/paint/CairoHandles.h"
#include "engine/system/Files.h"
#include "engine/system/Resources.h"

namespace mirvel {
namespace {

constexpr std::string_view COLOR_VARIABLE = "var(--";
constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";
constexpr std::string_view JPEG_SIGNATURE = "\xFF\xD8\xFF";
constexpr size_t PNG_WIDTH_OFFSET = 16; // The height follows; both are four bytes, the highest first.
// Limits bitmaps that are read as well as the raster that a turned picture is drawn to.
constexpr uint32_t LONGEST_SIDE = 4096;

using SvgDocument = Owned<RsvgHandle, &g_object_unref>;

// Writes the selected palette's colours in place of the variables.
Result<std::string> ResolveColors(std::string_view source) {
    std::string resolved;
    size_t done = 0;
    for (size_t at = 0; (at = source.find(COLOR_VARIABLE, done)) != std::string_view::npos;) {
        const size_t nameAt = at + COLOR_VARIABLE.size();
        // Without a closing bracket the count becomes huge and substr stops at the end, so the
        // name is the rest of the source.
        const std::string_view name = source.substr(nameAt, source.find(')', nameAt) - nameAt);
        // Parsing a whole paint lets a variable carry brightness and opacity too, as in
        // "var(--blue*80/40)".
        const auto paint = Paint::Parse(name);
        if (!paint)
            return Fail("line {}: unknown colour \"{:.40}\"", std::ranges::count(source.substr(0, at), '\n') + 1, name);
        const Color color = paint->color();
        resolved += source.substr(done, at - done);
        resolved += fmt::format("rgba({:.0f},{:.0f},{:.0f},{})", color.r * 255, color.g * 255, color.b * 255, color.a);
        // Goes on behind the bracket, but not past the end when the bracket is missing. In
        // "fill:var(--blue)" the name starts at 11, so this gives 11 + 4 + 1 = 16.
        done = std::min(nameAt + name.size() + 1, source.size());
    }
    return resolved.append(source.substr(done));
}

Result<SvgDocument> ParseSvg(std::string_view source) {
    const auto text = ResolveColors(source);
    if (!text)
        return text.failure();
    if (text->empty())
        return Fail("it is empty");
    GError* error = nullptr;
    SvgDocument document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text->data()), text->size(), &error));
    // Takes over the error that librsvg may have set, so that it is freed on every way out, after
    // its message has been copied into the failure.
    const Owned<GError, &g_error_free> ownedError(error);
    if (!document)
        return Failure{error ? g_strchomp(error->message) : "it is not a drawing"};
    return document;
}

Vec2 SizeOf(RsvgHandle* document) {
    double width = 0;
    double height = 0;
    // Fails when the width or height cannot be turned into pixels by itself, as with percentages.
    // Then the viewBox decides; without one the size stays 0, which ReadSvg refuses.
    if (rsvg_handle_get_intrinsic_size_in_pixels(document, &width, &height))
        return {width, height};
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(document, nullptr, nullptr, nullptr, nullptr, nullptr, &viewBox);
    return {viewBox.width, viewBox.height};
}

// A parsed drawing with the palette's colours written into it. Since they are part of the
// document, a change of palette means parsing again, which Render does when it is next asked to
// draw.
class SvgPicture final : public Picture, public Artwork {
public:
    SvgPicture(std::string_view source, SvgDocument document)
        : _document(std::move(document)), _size(SizeOf(_document.get())), _palette(Palette::selected()) {
        // The source is kept only if it has variables. Its being empty is what tells
        // followsPalette that the colours are fixed.
        if (source.find(COLOR_VARIABLE) != std::string_view::npos)
            _themedSource = source;
    }

    Vec2 size() const override { return _size; }
    Rect extent() const override { return Rect::At({0, 0}, _size); }
    bool followsPalette() const override { return !_themedSource.empty(); }

    void Render(cairo_t* cairo, Color) const override {
        // The exchange returns the palette of the last parse and stores the current one, so each
        // change parses once. If that fails, the old document stays and is not tried again until
        // the palette changes.
        if (followsPalette() && std::exchange(_palette, Palette::selected()) != Palette::selected()) {
            if (auto recoloured = ParseSvg(_themedSource))
                _document = std::move(*recoloured);
        }
        // Uses the size from the first parse, so recolouring cannot change the layout.
        const RsvgRectangle viewport{0, 0, _size.x, _size.y};
        rsvg_handle_render_document(_document.get(), cairo, &viewport, nullptr);
    }

private:
    mutable SvgDocument _document;
    Vec2 _size;
    mutable std::string _palette; // The one the document was parsed with.
    std::string _themedSource;
};

class PngPicture final : public Picture, public Artwork {
public:
    explicit PngPicture(CairoSurface image) : _image(std::move(image)) {}

    Vec2 size() const override {
        return {cairo_image_surface_get_width(_image.get()), cairo_image_surface_get_height(_image.get())};
    }
    Rect extent() const override { return Rect::At({0, 0}, size()); }

    void Render(cairo_t* cairo, Color) const override {
        cairo_set_source_surface(cairo, _image.get(), 0, 0);
        // Repeats the border pixels outwards, so that a scaled picture does not fade into
        // transparency at its edges. The paint below then fills all of the current clip, which
        // alone bounds the picture.
        cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
        cairo_paint(cairo);
    }

private:
    CairoSurface _image;
};

// Shows a part of another picture without copying pixels: the art draws itself in full under a
// clip, so a cropped drawing stays sharp at any scale.
class CroppedPicture final : public Picture, public Artwork {
public:
    CroppedPicture(Picture::Ref whole, const Artwork& art, const Rect& part)
        : _whole(std::move(whole)), _art(art), _part(part) {}

    Vec2 size() const override { return _part.size(); }
    Rect extent() const override { return Rect::At({0, 0}, _part.size()); }
    bool followsPalette() const override { return _art.followsPalette(); }

    void Render(cairo_t* cairo, Color ink) const override {
        cairo_save(cairo);
        // The clip is set in the crop's own coordinates, before the shift. With a part at (30,
        // 10), the art's point (30, 10) then lands on the origin.
        cairo_rectangle(cairo, 0, 0, _part.width, _part.height);
        cairo_clip(cairo);
        cairo_translate(cairo, -_part.x, -_part.y);
        _art.Render(cairo, ink);
        cairo_restore(cairo);
    }

private:
    Picture::Ref _whole; // Keeps the art alive.
    const Artwork& _art;
    Rect _part;
};

class TurnedPicture final : public Picture, public Artwork {
public:
    // The size is that of the box around the turned picture: 10 by 20 turned by 90 degrees becomes
    // 20 by 10. It needs _turn, which is declared before it and therefore ready.
    TurnedPicture(Picture::Ref whole, const Artwork& art, float degrees)
        : _whole(std::move(whole)),
          _art(art),
          _turn(Affine::Rotation(degrees)),
          _size(_turn.Bounds(Rect::At({0, 0}, _whole->size())).size()) {}

    Vec2 size() const override { return _size; }
    Rect extent() const override { return Rect::At({0, 0}, _size); }
    bool followsPalette() const override { return _art.followsPalette(); }

    // The art is drawn upright at the raster's resolution and turned as pixels, once: drawings do not all survive
    // a turned clip.
    void Render(cairo_t* cairo, Color ink) const override {
        cairo_matrix_t device;
        cairo_get_matrix(cairo, &device);
        const Vec2 whole = _whole->size();
        // Device pixels per unit along each axis, taken as the lengths of the matrix columns so
        // that a rotation already in force does not matter.
        const Vec2 resolution{std::hypot(device.xx, device.yx), std::hypot(device.xy, device.yy)};
        // At least one pixel, since an empty surface could not be drawn on or divided by. Beyond
        // the upper limit the art is drawn smaller and stretched.
        const IVec2 pixels = glm::clamp(glm::ceil(whole * resolution), 1.0f, LONGEST_SIDE * 1.0f);
        const CairoSurface upright(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.x, pixels.y));
        {
            // The context lives only in this block, so drawing has ended before the surface is
            // flushed and used as a source.
            const CairoContext drawing(cairo_create(upright.get()));
            // Not simply the resolution: rounding up and the limits change the pixel counts, and
            // the art must still fill the raster exactly.
            cairo_scale(drawing.get(), pixels.x / whole.x, pixels.y / whole.y);
            _art.Render(drawing.get(), ink);
        }
        cairo_surface_flush(upright.get());

        cairo_save(cairo);
        // Cairo applies the last transform first: pixels are scaled back to units, the picture's
        // centre goes to the origin, it is turned there, and then it moves to the centre of the
        // box.
        cairo_translate(cairo, _size.x / 2, _size.y / 2);
        const cairo_matrix_t turn{_turn.xAxis.x, _turn.xAxis.y, _turn.yAxis.x, _turn.yAxis.y, 0, 0};
        cairo_transform(cairo, &turn);
        cairo_translate(cairo, -whole.x / 2, -whole.y / 2);
        cairo_scale(cairo, whole.x / pixels.x, whole.y / pixels.y);
        // The source is tied to the matrix in force at this call, so it has to come after the
        // transforms.
        cairo_set_source_surface(cairo, upright.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_GOOD);
        cairo_paint(cairo);
        cairo_restore(cairo);
    }

private:
    Picture::Ref _whole; // Keeps the art alive.
    const Artwork& _art;
    Affine _turn;
    Vec2 _size;
};

class FilledPicture final : public Picture, public Artwork {
public:
    FilledPicture(Vec2 size, std::vector<std::pair<Path, Paint>> fills) : _size(size), _fills(std::move(fills)) {}

    Vec2 size() const override { return _size; }
    Rect extent() const override { return Rect::At({0, 0}, _size); }
    // True even if all the paints are fixed, because the paints are not looked through.
    bool followsPalette() const override { return true; }

    void Render(cairo_t* cairo, Color) const override {
        cairo_save(cairo);
        // Matches the rule that Path is filled by, so a contour inside another cuts a hole.
        cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
        for (const auto& [path, paint] : _fills) {
            TracePath(cairo, path);
            // Asked at each rendering, so the fill takes on the selected palette without the
            // picture being rebuilt.
            SetSourceColor(cairo, paint.color());
            cairo_fill(cairo);
        }
        cairo_restore(cairo);
    }

private:
    Vec2 _size;
    std::vector<std::pair<Path, Paint>> _fills;
};

class StrokedPicture final : public Picture, public Artwork {
public:
    StrokedPicture(const Path& path, Paint paint, float width, bool roundCaps, float dash)
        : _path(path),
          _paint(paint),
          _width(width),
          _roundCaps(roundCaps),
          _dash(dash),
          _extent(path.Bounds().Grown(width)) {}

    Vec2 size() const override { return _extent.size(); }
    // Follows the path's own coordinates and so need not begin at the origin, unlike the extents
    // of the other pictures here.
    Rect extent() const override { return _extent; }
    bool followsPalette() const override { return true; }

    void Render(cairo_t* cairo, Color) const override {
        cairo_save(cairo);
        // One length serves for both dashes and gaps, and a count of 0 switches dashing off. Round
        // caps add half the line width to each end of a dash and narrow the gaps.
        cairo_set_dash(cairo, &_dash, _dash > 0 ? 1 : 0, 0);
        cairo_set_line_width(cairo, _width);
        cairo_set_line_cap(cairo, _roundCaps ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        TracePath(cairo, _path);
        SetSourceColor(cairo, _paint.color());
        cairo_stroke(cairo);
        cairo_restore(cairo);
    }

private:
    Path _path;
    Paint _paint;
    double _width;
    bool _roundCaps;
    double _dash;
    Rect _extent;
};

Result<Picture::Ref> ReadSvg(std::string_view source) {
    auto document = ParseSvg(source);
    if (!document)
        return document.failure();
    const Picture::Ref picture = std::make_shared<SvgPicture>(source, std::move(*document));
    // Written as a negation so that a size that is not a number is refused as well.
    if (!(picture->size().x > 0 && picture->size().y > 0))
        return Fail("the drawing has neither a size nor a viewBox");
    return picture;
}

uint32_t BigEndianAt(std::string_view bytes, size_t offset) {
    uint32_t number = 0;
    // Bytes missing at the end are left out, and an offset past the end gives 0. The cast keeps
    // bytes above 127 from turning negative: 0, 0, 1, 0 reads as 256.
    for (const char byte : bytes.substr(std::min(offset, bytes.size()), sizeof number))
        number = number << 8 | static_cast<uint8_t>(byte);
    return number;
}

// Cairo calls this repeatedly while it decodes. The view behind the pointer shrinks from the front
// by what was taken, so it always holds the unread rest; too few bytes are an error, not a partial
// read.
cairo_status_t TakeBytes(void* source, unsigned char* target, unsigned count) {
    auto& bytes = *static_cast<std::string_view*>(source);
    if (bytes.size() < count)
        return CAIRO_STATUS_READ_ERROR;
    bytes.remove_prefix(bytes.copy(reinterpret_cast<char*>(target), count));
    return CAIRO_STATUS_SUCCESS;
}

Result<Picture::Ref> ReadPng(std::string_view bytes) {
    // Looks at the header first, so that an oversized picture is refused before Cairo sets aside
    // memory for its pixels. A file cut off before these numbers passes and fails in the decoding.
    if (std::max(BigEndianAt(bytes, PNG_WIDTH_OFFSET), BigEndianAt(bytes, PNG_WIDTH_OFFSET + 4)) > LONGEST_SIDE)
        return Fail("the PNG is more than {} pixels across", LONGEST_SIDE);
    CairoSurface image(cairo_image_surface_create_from_png_stream(&TakeBytes, &bytes));
    // Cairo reports failure through the status of the surface it returns, not with a null pointer.
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS)
        return Fail("the PNG is damaged");
    return Picture::Ref(std::make_shared<PngPicture>(std::move(image)));
}

// A size of nothing makes the loader give up before it sets memory aside.
void RefuseIfHuge(GdkPixbufLoader* loader, int width, int height, void* /*user*/) {
    if (std::cmp_greater(std::max(width, height), LONGEST_SIDE))
        gdk_pixbuf_loader_set_size(loader, 0, 0);
}

// Cairo reads no other bitmap than PNG, so the picture goes by way of one.
Result<Picture::Ref> ReadJpeg(std::string_view bytes) {
    const Owned<GdkPixbufLoader, &g_object_unref> loader(gdk_pixbuf_loader_new_with_type("jpeg", nullptr));
    if (!loader)
        return Fail("this system has no JPEG decoder");
    // Must be connected before the first write, because the loader announces the size while it
    // takes in the data.
    g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(&RefuseIfHuge), nullptr);
    const bool decoded =
        gdk_pixbuf_loader_write(loader.get(), reinterpret_cast<const guchar*>(bytes.data()), bytes.size(), nullptr) &&
        gdk_pixbuf_loader_close(loader.get(), nullptr);
    // The loader still owns these pixels, so they are not released here and must be used while it
    // lives.
    GdkPixbuf* pixels = decoded ? gdk_pixbuf_loader_get_pixbuf(loader.get()) : nullptr;
    gchar* png = nullptr;
    gsize size = 0;
    // Compression is off because the PNG exists only in memory and is decoded again straight away.
    if (!pixels || !gdk_pixbuf_save_to_buffer(pixels, &png, &size, "png", nullptr, "compression", "0", nullptr))
        return Fail("the JPEG is damaged or more than {} pixels across", LONGEST_SIDE);
    const Owned<gchar, &g_free> ownedPng(png);
    return ReadPng({png, size});
}

} // namespace

Result<Picture::Ref> Picture::Load(const std::filesystem::path& file) {
    static std::unordered_map<std::string, Ref> loaded;
    // Keyed by the path as it is written, so two spellings of one file load twice. Only successes
    // are kept: a failed file is read again at the next call, while later changes to a loaded one
    // are not seen.
    if (const auto known = loaded.find(file.native()); known != loaded.end())
        return known->second;
    const auto bytes = ReadFile(file);
    if (!bytes)
        return bytes.failure();
    const auto picture = FromBytes(*bytes);
    if (!picture)
        return Fail("{}: {}", file.string(), picture.error());
    return loaded[file.native()] = *picture;
}

Picture::Ref Picture::Named(std::string_view name) {
    // Failures are remembered too, so a view that asks every frame logs once.
    static std::map<std::string, Ref, std::less<>> named;
    if (const auto known = named.find(name); known != named.end())
        return known->second;
    const auto file = Resources::Find(name, {".svg", ".png"});
    const auto picture = file ? Load(*file) : Fail("there is no picture named \"{}\"", name);
    if (!picture)
        Log::Error("@Picture {}", picture.error());
    // A failure is stored as null, which is also what the caller gets and has to expect.
    return named[std::string(name)] = picture ? *picture : nullptr;
}

Picture::Ref Picture::Crop(const Ref& whole, const Rect& part) {
    // A null picture gives null here too, so it needs no test of its own. The result of a crop or
    // turn is again an Artwork, so they can be nested.
    const auto* art = dynamic_cast<const Artwork*>(whole.get());
    if (!art || !(part.width > 0 && part.height > 0))
        return nullptr;
    return std::make_shared<CroppedPicture>(whole, *art, part);
}

Picture::Ref Picture::Turned(const Ref& whole, float degrees) {
    const auto* art = dynamic_cast<const Artwork*>(whole.get());
    return art ? std::make_shared<TurnedPicture>(whole, *art, degrees) : nullptr;
}

Picture::Ref Picture::Filled(Vec2 size, std::vector<std::pair<Path, Paint>> fills) {
    return std::make_shared<FilledPicture>(size, std::move(fills));
}

Picture::Ref Picture::Stroked(const Path& path, Paint paint, float width, bool roundCaps, float dash) {
    return std::make_shared<StrokedPicture>(path, paint, width, roundCaps, dash);
}

Result<Picture::Ref> Picture::FromBytes(std::string_view bytes) {
    if (bytes.starts_with(JPEG_SIGNATURE))
        return ReadJpeg(bytes);
    // SVG has no fixed signature, so whatever is neither JPEG nor PNG is tried as a drawing, and
    // its parser reports the error.
    return bytes.starts_with(PNG_SIGNATURE) ? ReadPng(bytes) : ReadSvg(bytes);
}

} // namespace mirvel
