#include "engine/widgets/Text.h"

#include "engine/graphics/Canvas.h"

namespace mirvel::widgets {

TextLayout::Ref Text::layout() const {
    const Rect box = Widget::rect();
    return TextLayout::Make(text, style, {box.width, fitsHeight ? 0 : box.height});
}

Rect Text::rect() const {
    Rect box = Widget::rect();
    if (fitsHeight) {
        box.height = layout()->size().y;
        box.y = -pivot.y * box.height;
    }
    return box;
}

void Text::DrawBox(Canvas& canvas, const Rect& box) {
    const TextLayout::Ref lines = layout();
    canvas.DrawText(lines, lines->OriginIn(box, style.align, valign), color.color());
}

} // namespace mirvel::widgets
