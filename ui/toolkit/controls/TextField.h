#pragma once

#include "ui/toolkit/core/Element.h"

namespace mirvel {

// Text in the element's colour, centred in its box unless told otherwise. It wraps, then shrinks, to fit.
// It takes touches only when it has a click handler.
class TextField : public Element {
public:
    enum class AutoSize { None, Height, Both };

    TextField();

    const std::string& text() const { return _text; }
    void SetText(std::string text);
    float fontSize() const { return _style.size; }
    void SetFontSize(float size);
    void SetAlign(Align align, VAlign valign = VAlign::Middle);
    void SetAutoSize(AutoSize autoSize);
    // Rich text is read by UBBParser::inst().
    void SetRich(bool rich);

    const TextLayout::Ref& layout();
    Vec2 textSize() { return layout()->size(); }
    // True when the text does not fit its box even at its smallest.
    bool Overflows();
    // Where the lines are drawn, in the field's own space; it may reach past the box.
    Rect TextBox() { return Rect::At(OriginOf(*layout()), textSize()); }

    void DrawContent(Canvas& canvas) override;
    bool SetProperty(std::string_view property, PropertyValue value) override;

protected:
    Element* HitContent(Vec2 point) override;
    void OnResized() override { _layout = nullptr; }
    Vec2 OriginOf(const TextLayout& text) const;
    const TextStyle& style() const { return _style; }

private:
    void Reflow();

    std::string _text;
    TextStyle _style;
    VAlign _valign = VAlign::Middle;
    AutoSize _autoSize = AutoSize::None;
    bool _rich = false;
    TextLayout::Ref _layout;
    std::string _layoutPalette; // Rich text has palette colours baked in.
};

} // namespace mirvel
