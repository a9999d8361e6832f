#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"

namespace mirvel::widgets {

// The upright bar of a scroll view: the image is its track. It hides while all of the content shows.
class Scrollbar : public Image {
public:
    Weak<ScrollView> view;
    Paint handleColor = Color::Black();

    // 1 at the top, 0 at the bottom.
    float value() const { return view ? view->verticalPosition() : 1; }
    void SetValue(float value);

protected:
    void DrawBox(Canvas& canvas, const Rect& box) override;
    void OnPress(Touch& touch) override { OnDrag(touch); }
    void OnDrag(Touch& touch) override;

private:
    float HandleHeight() const;
};

} // namespace mirvel::widgets
