#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace mirvel {

enum class Align { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// A run of text. What it leaves unset comes from the style and from the colour it is drawn in.
struct TextSpan {
    std::string text;
    std::optional<Color> color;
    std::optional<float> size;
    bool underline = false;
    bool operator==(const TextSpan&) const = default;
};

struct TextStyle {
    float size = 28;             // The em, in screen units.
    Align align = Align::Center; // Of the lines among themselves.
    bool wrap = true;
    float smallestSize = 0; // Above 0, the text shrinks as far as this to fit its box without breaking a word.
    bool operator==(const TextStyle&) const = default;
};

// Shaped, wrapped text in the game's face (Quicksand Bold, falling back to Noto). Equal requests share one layout,
// so asking every frame is cheap and leaves the display list unchanged.
class TextLayout {
public:
    using Ref = std::shared_ptr<const TextLayout>;

    // A box side of 0 is unlimited. Bytes that are not UTF-8 are replaced.
    static Ref Make(const std::vector<TextSpan>& spans, const TextStyle& style, Vec2 box = {});
    static Ref Make(std::string text, const TextStyle& style, Vec2 box = {});

    // Picks the regional forms of Chinese characters, and the direction of text that has none of its own.
    static void SetLanguage(std::string_view code, bool rightToLeft);

    virtual ~TextLayout() = default;
    // The tight box around the lines; DrawText places its top-left corner. A line is about 1.25 em high
    // in every script, so that a box which fits English fits Thai and Arabic too.
    virtual Vec2 size() const = 0;
    virtual int missingGlyphs() const = 0;
    // The em of the smallest letters as drawn, after any shrinking to fit, in the units of size().
    virtual float smallestLetters() const = 0;

    // Where to draw so that the text sits in the box as asked.
    Vec2 OriginIn(const Rect& box, Align align, VAlign valign) const {
        return box.origin() + (box.size() - size()) * Vec2(static_cast<int>(align), static_cast<int>(valign)) / 2.0f;
    }
};

} // namespace mirvel
