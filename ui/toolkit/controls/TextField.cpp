/*
 * Lays out text on demand and keeps the result until something it depends on changes. The setters
 * go through Reflow, which drops the cached layout and, when autosizing, measures at once to
 * resize the box. Drawing, measuring and the overflow test all ask layout(), which rebuilds what
 * was dropped.
 */
#include "ui/toolkit/controls/TextField.h"

#include "ui/toolkit/controls/UBBParser.h"
#include "ui/toolkit/core/PropertyTable.h"

namespace mirvel {
namespace {

constexpr float SMALLEST_SHARE = 0.55f;
// A line's box is taller than its letters, so a box of just the font's size still holds one line.
constexpr float LINE_SLACK_EM = 0.3f;

} // namespace

TextField::TextField() {
    SetColor("ink");
}

void TextField::SetText(std::string text) {
    if (text == _text)
        return;
    _text = std::move(text);
    Reflow();
}

void TextField::SetFontSize(float size) {
    _style.size = size;
    Reflow();
}

void TextField::SetAlign(Align align, VAlign valign) {
    _style.align = align;
    _valign = valign;
    Reflow();
}

void TextField::SetAutoSize(AutoSize autoSize) {
    _autoSize = autoSize;
    Reflow();
}

void TextField::SetRich(bool rich) {
    _rich = rich;
    Reflow();
}

void TextField::Reflow() {
    // Must come before textSize(), which would otherwise measure the old layout.
    _layout = nullptr;
    if (_autoSize == AutoSize::Both)
        SetSize(textSize());
    else if (_autoSize == AutoSize::Height)
        SetHeight(textSize().y);
}

const TextLayout::Ref& TextField::layout() {
    // Plain text takes its colour when it is drawn, so only rich text has to be laid out again
    // after a palette change.
    if (_layout && (!_rich || _layoutPalette == Palette::selected()))
        return _layout;
    TextStyle style = _style;
    // A dimension that autosizing is to find stays 0 here. Only a fixed box limits the height and
    // lets the letters shrink: size 40 may fall to 22, and a box 40 high offers 40 + 12 = 52.
    Vec2 room(_autoSize == AutoSize::Both ? 0 : width(), 0);
    if (_autoSize == AutoSize::None) {
        style.smallestSize = style.size * SMALLEST_SHARE;
        room.y = height() + style.size * LINE_SLACK_EM;
    }
    if (_rich)
        _layoutPalette = Palette::selected();
    _layout =
        _rich ? TextLayout::Make(UBBParser::inst().Parse(_text), style, room) : TextLayout::Make(_text, style, room);
    return _layout;
}

bool TextField::Overflows() {
    const Vec2 excess = textSize() - size();
    // Allows the same slack in height that layout() granted, plus one unit: at size 40 the text
    // may exceed the box by 13.
    return !_text.empty() && (excess.x > 1 || excess.y > _style.size * LINE_SLACK_EM + 1);
}

Vec2 TextField::OriginOf(const TextLayout& text) const {
    return text.OriginIn(Rect::At({}, size()), _style.align, _valign);
}

void TextField::DrawContent(Canvas& canvas) {
    if (!_text.empty())
        canvas.DrawText(layout(), OriginOf(*layout()), color().color());
}

Element* TextField::HitContent(Vec2 point) {
    return onClick.empty() ? nullptr : Element::HitContent(point);
}

bool TextField::SetProperty(std::string_view property, PropertyValue value) {
    static const PropertyTable<TextField> PROPERTIES{
        {"text", [](auto& t, auto v) { t.SetText(v.Text()); }},
        {"fontSize", [](auto& t, auto v) { t.SetFontSize(v.Float()); }},
        {"align", [](auto& t, PropertyValue v) { t.SetAlign(v.Enum<Align>(), t._valign); }},
        {"valign", [](auto& t, PropertyValue v) { t.SetAlign(t._style.align, v.Enum<VAlign>()); }},
        {"autoSize", [](auto& t, PropertyValue v) { t.SetAutoSize(v.Enum<AutoSize>()); }},
        {"rich", [](auto& t, auto v) { t.SetRich(v.Bool()); }},
        {"wrap",
         [](auto& t, auto v) {
             // Wrapping has no setter of its own, so the cached layout is dropped here.
             t._style.wrap = v.Bool();
             t.Reflow();
         }},
    };
    return PROPERTIES.Set(*this, property, value) || Element::SetProperty(property, value);
}

} // namespace mirvel
