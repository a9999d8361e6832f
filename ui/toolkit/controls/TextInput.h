#pragma once

#include "engine/input/Input.h"
#include "ui/toolkit/controls/TextField.h"

namespace mirvel {

// One line that the player types at the end of. A press on it gives it the keyboard; a press elsewhere takes it.
class TextInput : public TextField {
public:
    std::string prompt; // Shown faintly while the text is empty.
    size_t maxBytes = 200;

    // onChanged follows typing, not SetText.
    UISignal onChanged, onSubmit, onFocusOut;

    void Type(std::string_view typed);
    bool Press(Key key);

    void DrawContent(Canvas& canvas) override;
    bool SetProperty(std::string_view property, PropertyValue value) override;

protected:
    Element* HitContent(Vec2 point) override { return Element::HitContent(point); }
};

} // namespace mirvel
