/*
 * Turns touches into a value along the longer side, places the grip by the resulting share, and
 * ties a scroll bar to its pane.
 */
#include "ui/toolkit/controls/Slider.h"

namespace mirvel {

Slider::Slider() {
    opaque = true;
    onTouchBegin.Add({this, &Slider::OnTouch});
    onTouchMove.Add({this, &Slider::OnTouch});
}

void Slider::Refresh() {
    ProgressBar::Refresh();
    if (Element* grip = GetChild("grip")) {
        Vec2 place = grip->position();
        place[axis()] = (size() - grip->size())[axis()] * share();
        grip->SetPosition(place);
    }
}

void Slider::OnTouch(UIEvent& event) {
    event.stopped = true;
    const Element* grip = GetChild("grip");
    const float gripLength = grip ? grip->size()[axis()] : 0;
    const float travel = std::max(size()[axis()] - gripLength, 1.0f);
    // The grip's middle follows the finger: with a length of 200, a grip of 20 and a max of 100, a
    // touch at 55 gives 100 * (55 - 10) / 180 = 25.
    SetValue(max() * Clamp01((RootToLocal(event.position)[axis()] - gripLength / 2) / travel));
    Emit(onChanged);
}

void ScrollBar::Attach(ScrollPane& pane) {
    SetMax(1);
    pane.onScroll.Add({this, [this, &pane] { SetValue(pane.distance() / std::max(pane.range(), 1.0f)); }});
    onChanged.Add({&pane, [this, &pane] { pane.ScrollTo(share() * pane.range()); }});
}

} // namespace mirvel
