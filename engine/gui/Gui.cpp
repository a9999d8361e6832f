/*
 * Answers each control call from the input gathered since the last pass, and records the control
 * for drawing. Pointer, key and text events only add to _happenings; the calls between Begin and
 * End read it, and End empties it. Draw shows the recorded list, which stays until the next Begin.
 * The press point outlives the release, which is how a click is matched to the control it began
 * on.
 */
#include "engine/gui/Gui.h"

#include <utility>

#include "engine/core/Utf8.h"
#include "engine/graphics/Canvas.h"
#include "engine/gui/GuiLook.h"

namespace mirvel {
namespace {

using Kind = Gui::Control::Kind;

constexpr float TITLE_FONT_SIZE = 22;
constexpr float SCROLL_THRESHOLD = 15;
constexpr float WHEEL_STEP = 120;
constexpr float SHORTEST_HANDLE = 60;
constexpr float ENDLESS_HEIGHT = 1e7f;
constexpr char BACKSPACE = '\b';

} // namespace

void Gui::Begin() {
    _controls.clear();
    _clip = Rect::At({0, 0}, SIZE);
    _focusedIsShown = false;
    // A press anywhere takes the focus away; the field under it takes it back later in the pass.
    if (_happenings.pressed)
        _focused.clear();
}

void Gui::End() {
    _happenings = {};
    // A field that was not called in this pass loses the focus, so that keys do not go on to
    // something unseen.
    if (!_focusedIsShown)
        _focused.clear();
}

Rect Gui::Window(Rect& rect, std::string title, const Rect& dragArea) {
    // Decided once at the press, so the drag goes on when the pointer leaves the drag area.
    if (_happenings.pressed)
        _movingWindow = dragArea.Contains(_pressPoint - rect.origin());
    if (_movingWindow)
        rect = Rect::At(rect.origin() + _happenings.dragged, rect.size());
    Add({Kind::Window, rect, std::move(title), TITLE_FONT_SIZE});
    Rect content = rect;
    CutTop(content, GuiLook::TITLE_HEIGHT);
    return content;
}

void Gui::Box(const Rect& rect) {
    Add({Kind::Box, rect});
}

void Gui::Label(const Rect& rect, std::string text, Color color) {
    Add({Kind::Label, rect, std::move(text), skin.labelFontSize, color});
}

void Gui::Paragraph(Rect& area, std::string text, std::optional<float> fontSize) {
    const float size = fontSize.value_or(skin.labelFontSize);
    const float height = GuiLook::LabelSize(text, size, area.width).y;
    Add({Kind::Label, CutTop(area, height), std::move(text), size});
}

bool Gui::Button(const Rect& rect, std::string text, Color color) {
    // Looks held for as long as the press lasts, even with the pointer elsewhere, but a click
    // needs the release inside too.
    Add({Kind::Button, rect, std::move(text), skin.buttonFontSize, color, _held && PressBeganIn(rect)});
    return IsClicked(rect);
}

bool Gui::Toggle(const Rect& rect, bool on, std::string text, Color color) {
    on ^= IsClicked(rect);
    Add({Kind::Toggle, rect, std::move(text), skin.toggleFontSize, color, on});
    return on;
}

bool Gui::TextField(const Rect& rect, std::string_view controlName, std::string& text) {
    if (_happenings.pressed && PressBeganIn(rect))
        _focused = controlName;
    // Focus goes by name, so fields shown together need different ones.
    const bool focused = _focused == controlName;
    _focusedIsShown |= focused;
    for (const char byte : focused ? _happenings.typed : "") {
        // Bytes are applied in the order typed: "ab", a backspace and "c" add "ac".
        if (byte == BACKSPACE)
            EraseLastCharacter(text);
        else
            text += byte;
    }
    Add({Kind::Field, rect, text, skin.textFieldFontSize, Color::White(), focused});
    return focused && _happenings.submitted;
}

Rect Gui::BeginScrollView(const Rect& view, Vec2& scroll) {
    Box(view);
    _clip = view;
    return {view.x, view.y - scroll.y, view.width - skin.scrollbarWidth, ENDLESS_HEIGHT};
}

void Gui::EndScrollView(const Rect& rest, Vec2& scroll) {
    const Rect view = _clip;
    // What was cut off the endless area tells the content's length. With a view from 100 to 500, a
    // scroll of 50 and content 1000 high, rest.y is 1050 and 600 is hidden. The handle is then 160
    // high and travels 240.
    const float hidden = std::max(rest.y + scroll.y - view.bottom(), 0.0f);
    const Rect track{rest.right(), view.y, skin.scrollbarWidth, view.height};
    const float handle = std::max(view.height * view.height / (view.height + hidden), SHORTEST_HANDLE);
    const float travel = track.height - handle;

    if (_held && PressBeganIn(track) && travel > 0) {
        // Centres the handle on the pointer, the reverse of how it is placed below.
        scroll.y = (_pointer.y - track.y - handle / 2) / travel * hidden;
    } else if (PressBeganIn(view)) {
        // Stays set until the next press, so the release that ends a scroll does not click a
        // button.
        _scrolling |= _held && std::abs(_pointer.y - _pressPoint.y) > SCROLL_THRESHOLD;
        scroll.y -= _scrolling ? _happenings.dragged.y : 0;
    }
    if (view.Contains(_pointer))
        scroll.y -= _happenings.wheel * WHEEL_STEP;
    // Also pulls the view back when the content has become shorter. The content was placed with
    // the old value, so it follows in the next pass.
    scroll.y = std::clamp(scroll.y, 0.0f, hidden);

    if (hidden > 0)
        Add({Kind::Handle, {track.x, track.y + scroll.y / hidden * travel, track.width, handle}});
    _clip = Rect::At({0, 0}, SIZE);
}

std::vector<Rect> Gui::SplitRow(const Rect& row, const std::vector<std::string>& texts) const {
    std::vector<float> widths;
    float total = 0;
    for (const std::string& text : texts)
        total += widths.emplace_back(GuiLook::LabelSize(text, skin.buttonFontSize, 0).x);
    Rect rest = row;
    std::vector<Rect> cells;
    // Texts 60 and 90 wide divide a row of 300 into 120 and 180.
    for (const float width : widths)
        cells.push_back(CutLeft(rest, row.width * width / total));
    return cells;
}

// The pointer is good only until the list changes in the next pass.
const Gui::Control* Gui::Find(std::string_view beginning) const {
    const auto found =
        std::ranges::find_if(_controls, [&](const Control& control) { return control.text.starts_with(beginning); });
    return found == _controls.end() ? nullptr : &*found;
}

void Gui::Draw(Canvas& canvas) {
    canvas.Transform(Affine::Scaling(Vec2(1 / PIXELS_PER_UNIT)));
    for (const Control& control : _controls)
        GuiLook::Draw(canvas, control);
}

// Only windows hold back the pointer; controls outside one do not.
bool Gui::Takes(Vec2 position) {
    return std::ranges::any_of(_controls, [&](const Control& control) {
        return control.kind == Kind::Window && control.rect.Contains(position * PIXELS_PER_UNIT);
    });
}

void Gui::OnPointer(const PointerEvent& event) {
    const Vec2 before = std::exchange(_pointer, event.position * PIXELS_PER_UNIT);
    _happenings.wheel += event.wheel;
    // Comes before the button state changes, so the way to a press does not count as dragging,
    // while the last move up to a release does.
    if (_held)
        _happenings.dragged += _pointer - before;
    if (event.kind == PointerEvent::Kind::Press) {
        _happenings.pressed = _held = true;
        _pressPoint = _pointer;
        _scrolling = false;
    } else if (event.kind == PointerEvent::Kind::Release) {
        _happenings.released = true;
        _held = false;
    }
}

bool Gui::OnKey(Key key) {
    // With a field focused every key but Escape is taken, even those that do nothing here.
    if (_focused.empty() || key == Key::Escape)
        return false;
    _happenings.submitted |= key == Key::Return;
    if (key == Key::Backspace)
        _happenings.typed += BACKSPACE;
    return true;
}

bool Gui::OnText(std::string_view text) {
    if (!_focused.empty())
        _happenings.typed += text;
    return !_focused.empty();
}

// Controls wholly outside the clip are not recorded, so Find does not see what is scrolled away.
void Gui::Add(Control control) {
    control.clip = _clip;
    if (IsVisible(control.rect))
        _controls.push_back(std::move(control));
}

bool Gui::IsClicked(const Rect& rect) const {
    return _happenings.released && !_scrolling && PressBeganIn(rect) && rect.Contains(_pointer);
}

// The strip gets its full height even when the area is shorter, and the area's height then falls
// below zero.
Rect CutTop(Rect& area, float height) {
    const Rect strip{area.x, area.y, area.width, height};
    area.y += height;
    area.height -= height;
    return strip;
}

Rect CutLeft(Rect& area, float width) {
    const Rect strip{area.x, area.y, width, area.height};
    area.x += width;
    area.width -= width;
    return strip;
}

} // namespace mirvel
