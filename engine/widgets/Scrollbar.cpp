#include "engine/widgets/Scrollbar.h"

#include "engine/graphics/Canvas.h"

namespace mirvel::widgets {
namespace {

constexpr float SHORTEST_HANDLE = 48;

} // namespace

void Scrollbar::SetValue(float value) {
    if (view)
        view->SetVerticalPosition(value);
}

void Scrollbar::DrawBox(Canvas& canvas, const Rect& box) {
    const float handle = HandleHeight();
    if (handle >= box.height)
        return;
    Image::DrawBox(canvas, box);
    canvas.FillRect({0, (1 - value()) * (box.height - handle), box.width, handle}, handleColor.color(), cornerRadius);
}

void Scrollbar::OnDrag(Touch& touch) {
    const Rect track = rect();
    const float handle = HandleHeight();
    const float y = object().localToWorld().Inverse()(touch.position).y;
    if (handle < track.height)
        SetValue((y - track.y - handle / 2) / (track.height - handle));
}

float Scrollbar::HandleHeight() const {
    return std::max(rect().height * (view ? view->visibleShare() : 1), SHORTEST_HANDLE);
}

} // namespace mirvel::widgets
