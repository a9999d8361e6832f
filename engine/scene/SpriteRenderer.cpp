/*
 * Draws a sprite centred on its object, turning the picture's downward y into the world's upward
 * one.
 */
#include "engine/scene/SpriteRenderer.h"

#include "engine/graphics/Canvas.h"
#include "engine/scene/SceneObject.h"

namespace mirvel {

void SpriteRenderer::Draw(Canvas& canvas) {
    if (!sprite.picture || color.a <= 0)
        return;
    canvas.Transform(object().localToWorld() * Affine::Scaling({flipX ? -1 : 1, -1}));
    const Rect box = Rect::At(-sprite.size() / 2.0f, sprite.size());
    // The size of the whole picture when its part fills the box: a half-width part in a box 1 wide
    // gives 2, and the clip hides the rest.
    const Vec2 whole = box.size() / sprite.part.size();
    if (whole != box.size())
        canvas.ClipRect(box);
    canvas.DrawPicture(sprite.picture, Rect::At(box.origin() - sprite.part.origin() * whole, whole), color);
}

} // namespace mirvel
