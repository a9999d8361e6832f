/*
 * Turns touches into a pressed state, and clicks into a sound and a change of selection. Pressed
 * and selected are kept apart and meet in ShowState, where selected wins. The sinking is separate
 * from the controller: a tween moves _sunk between 0 and 1, and DrawContent reads it.
 */
#include "ui/toolkit/controls/Button.h"

#include "ui/toolkit/core/PropertyTable.h"
#include "ui/toolkit/root/UIConfig.h"

namespace mirvel {
namespace {

constexpr float SINK_SECONDS = 0.06f;
constexpr float SINK_DEPTH = 3;
// By how many units the longer side shrinks, so that a wide row sinks no more than a small key.
constexpr float SINK_SHRINK = 5;

} // namespace

Button::Button() {
    opaque = true;
    onTouchBegin.Add({this, [this] { SetPressed(true); }});
    onTouchEnd.Add({this, [this] { SetPressed(false); }});
    // A finger that slides off releases the button too.
    onRollOut.Add({this, [this] { SetPressed(false); }});
    onClick.Add({this, &Button::OnOwnClick});
}

void Button::SetSelected(bool selected) {
    _selected = selected;
    ShowState();
}

// Goes through onClick, so OnOwnClick plays the sound and changes the selection here as well.
void Button::FireClick() {
    Emit(onClick);
}

void Button::SetPressed(bool pressed) {
    // A roll-out followed by a touch end releases twice; the second call stops here.
    if (std::exchange(_pressed, pressed) == pressed)
        return;
    ShowState();
    _sinking.Kill();
    // Starts from the present depth, so a quick release rises from where the button is.
    _sinking = Tween::Value(this, _sunk, pressed ? 1.0f : 0.0f, {.seconds = SINK_SECONDS, .unscaled = true},
                            [this](float sunk) { _sunk = sunk; });
}

void Button::OnOwnClick() {
    if (!silent && UIConfig::soundEnabled)
        Audio::Play(UIConfig::buttonSound);
    // A selected radio button ignores clicks and emits no onChanged.
    if (mode == Mode::Toggle || (mode == Mode::Radio && !_selected)) {
        SetSelected(!_selected);
        Emit(onChanged);
    }
}

void Button::ShowState() {
    if (Controller* state = GetController("button"))
        state->SetSelectedPage(_selected ? "selected" : _pressed ? "down" : "up");
}

void Button::DrawContent(Canvas& canvas) {
    if (sinks && _sunk > 0) {
        // A button 200 wide shrinks by 5 / 200 = 0.025 to 195. The floor of 50 limits the shrink
        // to a tenth on tiny buttons. Moving by half the lost size keeps the button centred.
        const float shrink = _sunk * SINK_SHRINK / std::max({width(), height(), 10 * SINK_SHRINK});
        canvas.Transform(Affine::Translation(size() * shrink / 2.0f + Vec2(0, _sunk * SINK_DEPTH)) *
                         Affine::Scaling(Vec2(1 - shrink)));
    }
    Label::DrawContent(canvas);
}

bool Button::SetProperty(std::string_view property, PropertyValue value) {
    static const PropertyTable<Button> PROPERTIES{
        {"mode", [](auto& b, PropertyValue v) { b.mode = v.Enum<Mode>(); }},
        {"selected", [](auto& b, auto v) { b.SetSelected(v.Bool()); }},
        {"sinks", [](auto& b, auto v) { b.sinks = v.Bool(); }},
        {"silent", [](auto& b, auto v) { b.silent = v.Bool(); }},
    };
    return PROPERTIES.Set(*this, property, value) || Label::SetProperty(property, value);
}

} // namespace mirvel
