#include "engine/widgets/Image.h"

#include "engine/graphics/Canvas.h"

namespace mirvel::widgets {
namespace {

Rect FitInside(Vec2 natural, const Rect& box) {
    const Vec2 fitted = natural * std::min(box.width / natural.x, box.height / natural.y);
    return Rect::At(box.center() - fitted / 2.0f, fitted);
}

} // namespace

void Image::DrawBox(Canvas& canvas, const Rect& box) {
    if (fillAmount < 1)
        canvas.ClipRect({box.x, box.y, box.width * Clamp01(fillAmount), box.height + EDGE_HEIGHT});
    if (picture)
        return canvas.DrawPicture(picture, preserveAspect ? FitInside(picture->size(), box) : box, color.color());
    canvas.FillRect({box.x, box.y + edgeHeight(), box.width, box.height}, edge.color(), cornerRadius);
    canvas.FillRect(box, color.color(), cornerRadius);
}

} // namespace mirvel::widgets
