#pragma once

#include <string>

#include "engine/graphics/Palette.h"
#include "engine/graphics/TextLayout.h"
#include "engine/widgets/Widget.h"

namespace mirvel::widgets {

// Text in a box. It wraps, and shrinks to fit. A side of 0 is unlimited.
class Text : public Widget {
public:
    std::string text;
    Paint color = "ink";
    TextStyle style{.smallestSize = 18};
    VAlign valign = VAlign::Middle;
    // The box is as high as the text, as the content of a scroll view needs.
    bool fitsHeight = false;

    TextLayout::Ref layout() const;
    Rect rect() const override;

protected:
    void DrawBox(Canvas& canvas, const Rect& box) override;
};

} // namespace mirvel::widgets
