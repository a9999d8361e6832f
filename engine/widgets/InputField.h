#pragma once

#include <string>

#include "engine/graphics/TextLayout.h"
#include "engine/widgets/Image.h"

namespace mirvel::widgets {

// One line of typed text on a box. It takes the keys while it is the selected widget.
class InputField : public Image {
public:
    std::string text;
    std::string placeholder; // Shown while it is empty and not selected.
    Paint textColor = "ink";
    float fontSize = 32;
    int characterLimit = 64;

    Signal<> onChanged;
    Signal<> onSubmit; // The return key.

    bool isFocused() const;

protected:
    void DrawBox(Canvas& canvas, const Rect& box) override;
    bool OnKey(Key key) override;
    bool OnText(std::string_view typed) override;
    bool isSelectable() const override { return true; }
};

} // namespace mirvel::widgets
