#pragma once

#include "engine/graphics/Palette.h"
#include "engine/graphics/Picture.h"
#include "engine/widgets/Widget.h"

namespace mirvel::widgets {

// A tinted picture or, without one, a plain or rounded box. It takes the pointer even when it is transparent.
class Image : public Widget {
public:
    Image() { takesPointer = true; }

    Picture::Ref picture;
    Paint color = Color::White();
    bool preserveAspect = false;
    float fillAmount = 1; // The share that shows, from the left.

    // Of the box.
    float cornerRadius = 0;
    Paint edge; // A card's solid lower edge.

protected:
    static constexpr float EDGE_HEIGHT = 6;

    void DrawBox(Canvas& canvas, const Rect& box) override;
    virtual float edgeHeight() const { return EDGE_HEIGHT; }
};

} // namespace mirvel::widgets
