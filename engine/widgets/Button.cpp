#include "engine/widgets/Button.h"

#include "engine/graphics/Canvas.h"

namespace mirvel::widgets {
namespace {

constexpr float SINK_DEPTH = 4;
constexpr Vec2 LABEL_INSET{24, 4};

} // namespace

Text& Button::AddLabel(std::string text, float fontSize, Paint textColor) {
    Text& label = Create<Text>(object(), "Text", {.size = -LABEL_INSET, .stretch = true});
    label.text = std::move(text);
    label.style.size = fontSize;
    label.color = textColor;
    return label;
}

Affine Button::Space(const Affine& parentToWorld) const {
    return Image::Space(parentToWorld) * Affine::Translation({0, _sunk ? -SINK_DEPTH : 0});
}

void Button::DrawBox(Canvas& canvas, const Rect& box) {
    if (!interactable)
        canvas.Grey();
    Image::DrawBox(canvas, box);
}

float Button::edgeHeight() const {
    return _sunk ? EDGE_HEIGHT - SINK_DEPTH : EDGE_HEIGHT;
}

void Button::OnPress(Touch& touch) {
    // Of buttons inside each other, only the innermost acts.
    _pressed = !std::exchange(touch.hasButton, true);
    _sunk = _pressed && interactable;
}

void Button::OnDrag(Touch& touch) {
    _sunk = false; // It is judged where it rests.
    _sunk = IsHeldBy(touch);
}

void Button::OnRelease(Touch& touch) {
    _sunk = false;
    if (IsHeldBy(touch))
        onClick.Emit();
}

bool Button::IsHeldBy(const Touch& touch) const {
    const auto isUnderPointer = [&](const Widget* part) {
        return part->takesPointer && part->Contains(touch.position);
    };
    return _pressed && interactable && !touch.scrolling &&
           std::ranges::any_of(object().GetAllInChildren<Widget>(), isUnderPointer);
}

} // namespace mirvel::widgets
