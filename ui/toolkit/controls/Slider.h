#pragma once

#include "ui/toolkit/controls/ProgressBar.h"

namespace mirvel {

// A progress bar that the finger sets, along its longer side. Its child "grip" rides on the value.
class Slider : public ProgressBar {
public:
    Slider();

    UISignal onChanged; // After the finger changed the value.

protected:
    void Refresh() override;

private:
    void OnTouch(UIEvent& event);
    int axis() const { return height() > width() ? 1 : 0; }
};

// A slider and a scroll pane that follow each other.
class ScrollBar : public Slider {
public:
    void Attach(ScrollPane& pane);
};

} // namespace mirvel
