#pragma once

#include <pango/pango.h>

#include <string_view>
#include <vector>

#include "engine/graphics/TextLayout.h"
#include "engine/graphics/paint/Artwork.h"

namespace mirvel {

// A TextLayout made by Pango. All text is shaped at one reference size and scaled from there: fonts are looked up
// once, and lines break in the same places at every window size.
class ShapedText final : public TextLayout, public Artwork {
public:
    ShapedText(const std::vector<TextSpan>& spans, const TextStyle& style, Vec2 box);

    // Applies to text shaped from now on.
    static void UseLanguage(std::string_view code, bool rightToLeft);

    Vec2 size() const override { return _size * _scale; }
    int missingGlyphs() const override;
    float smallestLetters() const override;
    Rect extent() const override { return _extent; }
    void Render(cairo_t* cairo, Color ink) const override;

private:
    // Lengths are in reference units, as is _size.
    struct Span {
        int beginByte;
        int endByte;
        float em;
        std::optional<Color> color;
        bool underline;
    };

    struct Line {
        PangoLayoutLine* runs; // The layout's.
        float width;
        float baseline;
    };

    void SetText(const std::vector<TextSpan>& spans, float fontSize);
    void Flow(float fontSize, float wrapWidth, PangoWrapMode wrap);
    float LargestSizeThatFits(const TextStyle& style, Vec2 box);
    const Span& SpanAt(int byte) const;
    Vec2 StartOf(const Line& line) const;
    Rect MeasureInk() const;

    Owned<PangoLayout, &g_object_unref> _layout;
    Align _align;
    std::vector<Span> _spans;
    std::vector<Line> _lines;
    Vec2 _size{0, 0};
    float _scale = 1; // Screen units for each reference unit.
    Rect _extent;
};

} // namespace mirvel
