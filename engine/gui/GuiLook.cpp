/*
 * Paints one GUI control at a time, in a form chosen by its kind. Draw opens a scope and clips to
 * control.clip before it branches, and the helpers add clips of their own without undoing them.
 * LabelSize adds the same padding that the Label case takes off, so a label of that size has room
 * for its text.
 */
#include "engine/gui/GuiLook.h"

#include "engine/graphics/Canvas.h"

namespace mirvel {
namespace {

using Control = Gui::Control;

constexpr Color WINDOW = Color::Rgb(0x10122A);
constexpr Color BOX = Color::Rgb(0x05060F);
constexpr Color BUTTON = Color::Rgb(0x1F2340);
constexpr Color ACCENT = Color::Rgb(0x666D99);

constexpr float GAP = 3; // Around each control.
constexpr Vec2 PADDING{10, 4};
constexpr float CORNER_RADIUS = 10;
constexpr float HANDLE_INSET = 16;
constexpr float TICK_BOX = 30;
constexpr float TICK_INSET = 6;
constexpr float CARET_WIDTH = 3;
constexpr float SMALLEST_FONT_SIZE = 20;

Rect Padded(const Rect& rect) {
    return Rect::At(rect.origin() + PADDING, rect.size() - 2.0f * PADDING);
}

void DrawPlate(Canvas& canvas, const Rect& rect, Color color) {
    canvas.FillRect(rect.Grown(-GAP), color, CORNER_RADIUS);
}

// Of a text that is still too long at its smallest, the beginning shows.
void DrawCaption(Canvas& canvas, const Control& control, const Rect& box, Align align) {
    const TextStyle style{.size = control.fontSize, .align = align, .smallestSize = SMALLEST_FONT_SIZE};
    const auto lines = TextLayout::Make(control.text, style, box.size());
    canvas.ClipRect(control.rect);
    // Centring puts a text larger than its box above or left of it. The component-wise maximum
    // brings it back to the box's corner, so the surplus runs out at the bottom or right, where
    // the clip cuts it.
    canvas.DrawText(lines, glm::max(lines->OriginIn(box, align, VAlign::Middle), box.origin()), control.color);
}

void DrawToggle(Canvas& canvas, const Control& toggle) {
    Rect rest = Padded(toggle.rect);
    // The strip cut off is 40 wide, and a point at its centre grown by 15 gives a square of 30.
    // The caption gets the rest.
    const Rect tickBox = Rect::At(CutLeft(rest, TICK_BOX + PADDING.x).center(), {0, 0}).Grown(TICK_BOX / 2);
    canvas.FillRect(tickBox, ACCENT, CORNER_RADIUS);
    // The radius shrinks with the edges, from 10 to 4, so the rim stays equally wide round the
    // corners.
    canvas.FillRect(tickBox.Grown(-TICK_INSET), toggle.on ? Color::White() : BOX, CORNER_RADIUS - TICK_INSET);
    DrawCaption(canvas, toggle, rest, Align::Left);
}

// A line that has grown too long shows its end.
void DrawField(Canvas& canvas, const Control& field) {
    DrawPlate(canvas, field.rect, field.on ? Color::White() : ACCENT);
    // DrawPlate takes GAP off both plates, so just the 3 units between them show as a rim.
    DrawPlate(canvas, field.rect.Grown(-CARET_WIDTH), BOX);
    const Rect inner = Padded(Padded(field.rect));
    const auto line = TextLayout::Make(field.text, {.size = field.fontSize, .wrap = false});
    const Vec2 origin =
        line->OriginIn(inner, line->size().x > inner.width ? Align::Right : Align::Left, VAlign::Middle);
    // The caret starts where the text ends, which for a right-aligned line is the edge of inner.
    // Without the extra width it would be cut off.
    canvas.ClipRect(inner.Grown(CARET_WIDTH));
    canvas.DrawText(line, origin, field.color);
    if (field.on)
        canvas.FillRect({origin.x + line->size().x, origin.y, CARET_WIDTH, line->size().y}, field.color);
}

} // namespace

Vec2 GuiLook::LabelSize(const std::string& text, float fontSize, float width) {
    // A width of 120 leaves 100 for the text. The unlimited width of 0 would become -20, and the
    // clamp keeps it 0.
    const Vec2 box{std::max(width - 2 * PADDING.x, 0.0f), 0};
    return TextLayout::Make(text, {.size = fontSize, .align = Align::Left}, box)->size() + 2.0f * PADDING;
}

void GuiLook::Draw(Canvas& canvas, const Control& control) {
    const CanvasScope scope(canvas);
    const Rect& rect = control.rect;
    canvas.ClipRect(control.clip);
    switch (control.kind) {
        case Control::Kind::Window:
            canvas.FillRect(rect, WINDOW);
            return DrawCaption(canvas, control, {rect.x, rect.y, rect.width, TITLE_HEIGHT}, Align::Center);
        case Control::Kind::Box:
            return DrawPlate(canvas, rect, BOX);
        case Control::Kind::Handle:
            return canvas.FillRect(rect.Grown(-HANDLE_INSET), ACCENT, rect.width);
        case Control::Kind::Label:
            return DrawCaption(canvas, control, Padded(rect), Align::Left);
        case Control::Kind::Button:
            DrawPlate(canvas, rect, control.on ? ACCENT : BUTTON);
            return DrawCaption(canvas, control, rect.Grown(-2 * GAP), Align::Center);
        case Control::Kind::Toggle:
            return DrawToggle(canvas, control);
        case Control::Kind::Field:
            return DrawField(canvas, control);
    }
}

} // namespace mirvel
