#pragma once

#include "engine/core/Color.h"
#include "engine/graphics/Picture.h"
#include "engine/scene/Drawable.h"

namespace mirvel {

// A picture, or a part of one, with a size in the world. Its origin is its middle.
struct Sprite {
    static constexpr float PIXELS_PER_UNIT = 100;

    Picture::Ref picture;
    float scale = 1;
    Rect part{0, 0, 1, 1}; // In shares of the picture, from its top left.

    Vec2 size() const { return picture ? picture->size() * part.size() * scale / PIXELS_PER_UNIT : Vec2(0); }
    bool operator==(const Sprite&) const = default;
};

// Shows a sprite at its object.
class SpriteRenderer : public Drawable {
public:
    Sprite sprite;
    Color color = Color::White();
    bool flipX = false;

    void Draw(Canvas& canvas) override;
};

} // namespace mirvel
