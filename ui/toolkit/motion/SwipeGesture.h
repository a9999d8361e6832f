#pragma once

#include "ui/toolkit/core/Element.h"

namespace mirvel {

// Follows the presses on one element, in that element's space, for as long as the gesture object lives.
class SwipeGesture : public Owner {
public:
    explicit SwipeGesture(Element& host);

    bool enabled = true;
    float actionDistance = 200;

    Vec2 delta() const { return _delta; }   // Of the last move.
    Vec2 travel() const { return _travel; } // Since the press.

    // Begin comes with a press's first move; action comes once, as the travel passes actionDistance on an axis.
    Signal<> onBegin, onMove, onEnd, onAction;

private:
    void OnTouchBegin(UIEvent& event);
    void OnTouchMove(UIEvent& event);
    void OnTouchEnd();

    Vec2 _start{}, _delta{}, _travel{};
    bool _pressed = false;
    bool _moved = false;
    bool _acted = false;
};

} // namespace mirvel
