#pragma once

#include "engine/gui/Gui.h"

namespace mirvel {

// How the GUI's controls look: light on dark in every theme, as befits a tool. Lengths are in GUI pixels.
class GuiLook {
public:
    static constexpr float TITLE_HEIGHT = 34;

    // With its padding. A width of 0 is unlimited.
    static Vec2 LabelSize(const std::string& text, float fontSize, float width);
    static void Draw(Canvas& canvas, const Gui::Control& control);
};

} // namespace mirvel
