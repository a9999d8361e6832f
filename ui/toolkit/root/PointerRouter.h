#pragma once

#include "engine/input/Input.h"
#include "ui/toolkit/core/Component.h"

namespace mirvel {

// Turns the finger's presses, moves and releases into the events of the elements below a root.
// The root must outlive it.
class PointerRouter {
public:
    explicit PointerRouter(Component& root) : _root(root) {}

    void Handle(const PointerEvent& event);
    void CancelClick() { _clickPending = false; }
    void StopDrag();

    Vec2 position() const { return _position; }
    bool touching() const { return _touching; }

private:
    // An element and its ancestors, innermost first. Handlers may dispose any of them.
    using Chain = std::vector<Weak<Element>>;

    void Press();
    void Move();
    void Release();
    void Wheel(float notches);
    void Drag();
    void Hover(const Chain& chain);
    Chain ChainUnderFinger() const;
    // Gives how many of the chain heard it.
    size_t Bubble(const Chain& chain, UISignal Element::*signal) const;
    void Tell(Element* element, UISignal Element::*signal) const;

    Component& _root;
    Vec2 _position{};
    Vec2 _pressPosition{};
    bool _touching = false;
    bool _clickPending = false;
    Chain _pressed;
    Chain _listening; // The part of _pressed that heard the press.
    Chain _hovered;

    Weak<Element> _dragged;
    bool _dragging = false;
    Vec2 _grabOffset{}; // From the dragged element's position to the finger, in its parent.
};

} // namespace mirvel
