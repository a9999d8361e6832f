#include "engine/widgets/InputField.h"

#include "engine/core/Utf8.h"
#include "engine/graphics/Canvas.h"
#include "engine/widgets/WidgetCanvas.h"

namespace mirvel::widgets {
namespace {

constexpr float PADDING = 16;
constexpr float CARET_WIDTH = 3;
constexpr float PLACEHOLDER_OPACITY = 0.65f;

} // namespace

bool InputField::isFocused() const {
    return WidgetCanvas::selected() == this;
}

void InputField::DrawBox(Canvas& canvas, const Rect& box) {
    Image::DrawBox(canvas, box);
    const Rect inner{box.x + PADDING, box.y, box.width - 2 * PADDING, box.height};
    const bool hinting = text.empty() && !isFocused();
    const auto line = TextLayout::Make(hinting ? placeholder : text, {.size = fontSize, .wrap = false});
    // A line that has grown too long shows its end.
    const Vec2 origin =
        line->OriginIn(inner, line->size().x > inner.width ? Align::Right : Align::Center, VAlign::Middle);
    canvas.ClipRect(inner.Grown(CARET_WIDTH));
    canvas.DrawText(line, origin, (hinting ? textColor.Faded(PLACEHOLDER_OPACITY) : textColor).color());
    if (isFocused())
        canvas.FillRect({origin.x + line->size().x, box.center().y - fontSize / 2, CARET_WIDTH, fontSize},
                        textColor.color());
}

bool InputField::OnKey(Key key) {
    if (key == Key::Return)
        onSubmit.Emit();
    if (key == Key::Backspace && !text.empty()) {
        EraseLastCharacter(text);
        onChanged.Emit();
    }
    return key != Key::Escape;
}

bool InputField::OnText(std::string_view typed) {
    if (CountCharacters(text) + CountCharacters(typed) <= characterLimit) {
        text += typed;
        onChanged.Emit();
    }
    return true;
}

} // namespace mirvel::widgets
