#pragma once

#include "ui/toolkit/controls/Label.h"

namespace mirvel {

// A label that sinks under the finger and clicks. Its controller "button", if it has one, is kept on the page
// "up", "down" or "selected".
class Button : public Label {
public:
    // A click flips a toggle and selects a radio button.
    enum class Mode { Plain, Toggle, Radio };

    Button();

    Mode mode = Mode::Plain;
    bool selected() const { return _selected; }
    void SetSelected(bool selected);
    UISignal onChanged; // After a click changed the selection.

    // Acts as if the player had clicked.
    void FireClick();

    bool sinks = true;
    bool silent = false;

    void DrawContent(Canvas& canvas) override;
    bool SetProperty(std::string_view property, PropertyValue value) override;

private:
    void SetPressed(bool pressed);
    void OnOwnClick();
    void ShowState();

    bool _selected = false;
    bool _pressed = false;
    float _sunk = 0;
    Tween _sinking;
};

} // namespace mirvel
