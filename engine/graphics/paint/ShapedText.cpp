/*
 * Shapes styled spans with Pango and draws them as filled outlines. The constructor does all the
 * layout: SetText joins the spans into one string with attributes, Flow breaks it into lines and
 * sets the scale, and MeasureInk takes the extent from the result. Render then only walks the
 * stored lines and runs. Spans are found again by byte offset, which ties each Pango run to its
 * colour, size and underline. The shaping context and the direction flag are shared by all texts.
 */
#include "engine/graphics/paint/ShapedText.h"

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include <algorithm>

namespace mirvel {
namespace {

constexpr float REFERENCE_EM = 64;
constexpr float SMALLEST_FONT_SIZE = 0.01f;
// In Pango units this is about 1.02e9, which still fits an int.
constexpr float WIDEST_LINE = 1e6f;
constexpr float FIT_TOLERANCE = 0.05f; // So that a text fits a box of its own measured size.

// In ems.
constexpr float LINE_HEIGHT = 1.25f;
constexpr float BASELINE = 0.98f;
constexpr float UNDERLINE_DROP = 0.12f;
constexpr float UNDERLINE_THICKNESS = 0.07f;

constexpr std::string_view RIGHT_TO_LEFT_MARK = "\u200F";

using ShapingContext = Owned<PangoContext, &g_object_unref>;

bool languageIsRightToLeft = false;

// Chinese, Japanese and Korean share code points for many characters but draw them differently, so
// the language picks the face. Any code not named here gets the simplified Chinese one.
std::string_view RegionalFace(std::string_view code) {
    if (code.starts_with("ja"))
        return "JP";
    if (code.starts_with("ko"))
        return "KR";
    return code == "zh_TW" ? "TC" : "SC";
}

ShapingContext MakeContext(std::string_view code) {
    ShapingContext context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    const std::string face =
        fmt::format("Quicksand,Noto Sans,Noto Sans Arabic,Noto Sans Thai,Noto Sans CJK {}, Bold {}px",
                    RegionalFace(code), REFERENCE_EM);
    const Owned<PangoFontDescription, &pango_font_description_free> font(
        pango_font_description_from_string(face.c_str()));
    pango_context_set_font_description(context.get(), font.get());
    pango_context_set_language(context.get(), pango_language_from_string(std::string(code).c_str()));
    pango_context_set_base_dir(context.get(), PANGO_DIRECTION_LTR);
    // Positions and metrics stay unrounded and unhinted, because everything is scaled afterwards:
    // rounding at the reference size would show as uneven spacing at others.
    pango_context_set_round_glyph_positions(context.get(), false);

    const Owned<cairo_font_options_t, &cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    return context;
}

// Built for English on first use, unless UseLanguage replaces it. A layout holds its own reference
// to its context, so texts made earlier are not affected.
ShapingContext& Shaping() {
    static ShapingContext context = MakeContext("en");
    return context;
}

// Continuation bytes in UTF-8 run from 0x80 to 0xBF, so they cannot be mistaken for these first
// bytes. The byte has to be unsigned, or values above 0x7F would compare as negative.
bool HasArabic(const TextSpan& span) {
    // The first bytes of U+0600 to U+06FF.
    return std::ranges::any_of(span.text, [](unsigned char byte) { return byte >= 0xD8 && byte <= 0xDB; });
}

// A sentence runs from the right even when it opens with a Latin name. A figure such as "+25" or "3 / 40" never does.
bool RunsFromTheRight(const std::vector<TextSpan>& spans) {
    return languageIsRightToLeft && std::ranges::any_of(spans, HasArabic);
}

float FromPango(int units) {
    return static_cast<float>(units) / PANGO_SCALE;
}

// The range is in bytes and leaves out its end. The list takes ownership of the attribute, so it
// must not be freed here.
void Mark(PangoAttrList* attributes, PangoAttribute* attribute, size_t fromByte, size_t toByte) {
    attribute->start_index = fromByte;
    attribute->end_index = toByte;
    pango_attr_list_insert(attributes, attribute);
}

// Glyphs are filled as outlines, which places them between pixels. The outlines are taken at the reference size,
// so that no font has to be opened at another.
void TraceGlyphs(cairo_t* cairo, const PangoGlyphItem& run, Vec2 pen) {
    // Unbounded, since Cairo leaves out the glyphs that lie far outside a surface.
    static const CairoSurface NOWHERE(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    const CairoContext tracer(cairo_create(NOWHERE.get()));
    cairo_move_to(tracer.get(), pen.x, pen.y);
    pango_cairo_glyph_string_path(tracer.get(), run.item->analysis.font, run.glyphs);
    // The tracer has no scale of its own, so the path comes out in reference units, and the
    // target's matrix applies as it is appended.
    const Owned<cairo_path_t, &cairo_path_destroy> outlines(cairo_copy_path(tracer.get()));
    cairo_append_path(cairo, outlines.get());
}

} // namespace

ShapedText::ShapedText(const std::vector<TextSpan>& spans, const TextStyle& style, Vec2 box)
    : _layout(pango_layout_new(Shaping().get())), _align(style.align) {
    // Must come before MeasureInk, which places the lines by this alignment.
    if (_align == Align::Left && RunsFromTheRight(spans))
        _align = Align::Right;
    SetText(spans, std::max(SMALLEST_FONT_SIZE, style.size));
    const bool shrinks = style.smallestSize > 0 && style.smallestSize < style.size;
    // The trial sizes break lines only between words, so a word too wide for the box makes a size
    // fail. This last pass may break inside a word, for when even the smallest size is too wide.
    Flow(shrinks ? LargestSizeThatFits(style, box) : style.size, style.wrap ? box.x : 0, PANGO_WRAP_WORD_CHAR);
    _extent = MeasureInk();
}

void ShapedText::UseLanguage(std::string_view code, bool rightToLeft) {
    Shaping() = MakeContext(code);
    languageIsRightToLeft = rightToLeft;
}

int ShapedText::missingGlyphs() const {
    return pango_layout_get_unknown_glyphs_count(_layout.get());
}

// Spans without text do not count. An em of 32 at a scale of 0.5 gives letters of size 16.
float ShapedText::smallestLetters() const {
    std::optional<float> smallest;
    for (const Span& span : _spans) {
        if (span.endByte > span.beginByte)
            smallest = std::min(smallest.value_or(span.em), span.em);
    }
    return smallest.value_or(REFERENCE_EM) * _scale;
}

// Leaves its scale on the context. Pango lists a line's runs from left to right in any script, so
// the pen only moves right.
void ShapedText::Render(cairo_t* cairo, Color ink) const {
    cairo_scale(cairo, _scale, _scale);
    for (const Line& line : _lines) {
        Vec2 pen = StartOf(line);
        for (const GSList* link = line.runs->runs; link; link = link->next) {
            const auto& run = *static_cast<const PangoGlyphItem*>(link->data);
            // A run lies within one span, since SetText gives each span an attribute value of its
            // own.
            const Span& span = SpanAt(run.item->offset);
            const float width = FromPango(pango_glyph_string_get_width(run.glyphs));
            SetSourceColor(cairo, span.color.value_or(ink));
            TraceGlyphs(cairo, run, pen);
            cairo_fill(cairo);
            if (span.underline) {
                cairo_rectangle(cairo, pen.x, pen.y + UNDERLINE_DROP * span.em, width, UNDERLINE_THICKNESS * span.em);
                cairo_fill(cairo);
            }
            pen.x += width;
        }
    }
}

void ShapedText::SetText(const std::vector<TextSpan>& spans, float fontSize) {
    const Owned<PangoAttrList, &pango_attr_list_unref> attributes(pango_attr_list_new());
    std::string text(RunsFromTheRight(spans) ? RIGHT_TO_LEFT_MARK : "");
    for (const TextSpan& span : spans) {
        const size_t begin = text.size();
        // Offsets are counted after the repair of invalid UTF-8, which can change the length, so
        // that they match the text Pango holds.
        text += Owned<char, &g_free>(g_utf8_make_valid(span.text.data(), std::ssize(span.text))).get();
        // Sizes are kept relative to the text's own: a span of 30 in a text of 20 gets an em of
        // 96. Shrinking the text later shrinks all spans alike.
        const float em = REFERENCE_EM * std::clamp(span.size.value_or(fontSize) / fontSize, 0.1f, 10.0f);
        if (em != REFERENCE_EM)
            Mark(attributes.get(), pango_attr_size_new_absolute(RoundToInt(em * PANGO_SCALE)), begin, text.size());
        // A colour of its own makes Pango end a run where the span ends; the colour itself is not used.
        Mark(attributes.get(), pango_attr_foreground_new(_spans.size(), 0, 0), begin, text.size());
        _spans.push_back({static_cast<int>(begin), static_cast<int>(text.size()), em, span.color, span.underline});
    }
    // SpanAt falls back on the last span, so there must be one even for an empty text.
    if (_spans.empty())
        _spans.push_back({.em = REFERENCE_EM});
    pango_layout_set_text(_layout.get(), text.data(), static_cast<int>(text.size()));
    pango_layout_set_attributes(_layout.get(), attributes.get());
}

// Pango breaks the lines; they are spaced here, because each fallback font would ask for another height.
void ShapedText::Flow(float fontSize, float wrapWidth, PangoWrapMode wrap) {
    _scale = std::max(SMALLEST_FONT_SIZE, fontSize) / REFERENCE_EM;
    // At font size 16 the scale is 0.25, so a box 200 wide becomes 800.2 reference units.
    const float width = std::min((wrapWidth + FIT_TOLERANCE) / _scale, WIDEST_LINE);
    pango_layout_set_width(_layout.get(), wrapWidth > 0 ? static_cast<int>(width * PANGO_SCALE) : -1);
    pango_layout_set_wrap(_layout.get(), wrap);

    // Pango's lines do not outlive a change to the layout, so the list is rebuilt on every pass.
    _lines.clear();
    _size = {0, 0};
    for (const GSList* link = pango_layout_get_lines_readonly(_layout.get()); link; link = link->next) {
        auto* line = static_cast<PangoLayoutLine*>(link->data);
        // Starting from the span at the line's beginning gives a height to an empty line, which
        // has no runs.
        float em = SpanAt(line->start_index).em;
        for (const GSList* run = line->runs; run; run = run->next)
            em = std::max(em, SpanAt(static_cast<const PangoGlyphItem*>(run->data)->item->offset).em);
        PangoRectangle logical{};
        pango_layout_line_get_extents(line, nullptr, &logical);
        // Two lines at the reference em have baselines at 62.72 and 142.72, in a height of 160.
        _lines.push_back({line, FromPango(logical.width), _size.y + BASELINE * em});
        _size = {std::max(_size.x, _lines.back().width), _size.y + LINE_HEIGHT * em};
    }
}

float ShapedText::LargestSizeThatFits(const TextStyle& style, Vec2 box) {
    // The step is a 32nd of the size but at least 1: 64 goes to 62, and 20 to 19. The smallest
    // size is returned without a trial. A box side of zero or less sets no limit.
    for (float fontSize = style.size; fontSize > style.smallestSize; fontSize -= std::max(1.0f, fontSize / 32)) {
        Flow(fontSize, style.wrap ? box.x : 0, PANGO_WRAP_WORD);
        const Vec2 excess = size() - box;
        if ((box.x <= 0 || excess.x <= FIT_TOLERANCE) && (box.y <= 0 || excess.y <= FIT_TOLERANCE))
            return fontSize;
    }
    return style.smallestSize;
}

const ShapedText::Span& ShapedText::SpanAt(int byte) const {
    // Finds the first span that ends after the byte, which passes over empty ones: with ends at 5,
    // 5 and 9, byte 5 belongs to the third. The leading direction mark falls to the first span
    // that has text.
    const auto span = std::ranges::upper_bound(_spans, byte, {}, &Span::endByte);
    return span == _spans.end() ? _spans.back() : *span;
}

Vec2 ShapedText::StartOf(const Line& line) const {
    // The alignment's value counts halves of the free width: in a text 300 wide, a line of 200
    // starts at 0, 50 or 100 for values 0, 1 and 2.
    return {(_size.x - line.width) * static_cast<float>(_align) / 2, line.baseline};
}

// Marks and swashes may stand outside the lines' box.
Rect ShapedText::MeasureInk() const {
    Vec2 least{0, 0};
    Vec2 most = _size;
    for (const Line& line : _lines) {
        PangoRectangle ink{};
        pango_layout_line_get_extents(line.runs, &ink, nullptr);
        // Pango measures ink from the baseline, where StartOf puts the line, so ink.y is usually
        // negative.
        const Vec2 corner = StartOf(line) + Vec2(FromPango(ink.x), FromPango(ink.y));
        least = glm::min(least, corner);
        most = glm::max(most, corner + Vec2(FromPango(ink.width), FromPango(ink.height)));
    }
    return Rect::Between(least * _scale, most * _scale);
}

} // namespace mirvel

#ifdef __SANITIZE_ADDRESS__
// Fontconfig keeps its configuration behind offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
