/*
 * Follows one finger from press to release and tells the elements under it about touches, clicks,
 * drags and roll-overs. Press records the chain of elements under the finger, and Move and Release
 * compare later chains with it. Chains hold weak links, since a handler may dispose elements while
 * an event is still on its way. Events climb from the innermost element through Bubble until a
 * handler stops them, while Tell reaches a single element.
 */
#include "ui/toolkit/root/PointerRouter.h"

#include "engine/core/Log.h"

namespace mirvel {
namespace {

constexpr float CLICK_SLOP = 50;
constexpr float DRAG_THRESHOLD = 3;

bool Holds(const std::vector<Weak<Element>>& chain, const Element* element) {
    // Disposed links read as null, so a null element must be turned away first or it would match
    // them.
    return element && std::ranges::any_of(chain, [element](const Element* link) { return link == element; });
}

// The smallest shift that brings the box inside the bounds; where it cannot fit, its start meets theirs.
Vec2 ShiftInto(const Rect& box, const Rect& bounds) {
    // On one axis with bounds 0 to 100, a box of 20 at 90 has latest 80 and shifts by -10. A box
    // of 120 has latest -20, and the outer max puts it at 0.
    const Vec2 latest = bounds.origin() + bounds.size() - box.size();
    return glm::max(bounds.origin(), glm::min(box.origin(), latest)) - box.origin();
}

} // namespace

void PointerRouter::Handle(const PointerEvent& event) {
    const bool moved = std::exchange(_position, event.position) != event.position;
    switch (event.kind) {
        case PointerEvent::Kind::Press:
            return Press();
        case PointerEvent::Kind::Wheel:
            return Wheel(event.wheel);
        case PointerEvent::Kind::Move:
        case PointerEvent::Kind::Release:
            // A release at a new place counts as a move first, so drag and hover catch up before
            // the touch ends.
            if (moved)
                Move();
            if (event.kind == PointerEvent::Kind::Release)
                Release();
    }
}

void PointerRouter::Press() {
    _touching = _clickPending = true;
    _pressPosition = _position;
    _pressed = ChainUnderFinger();
    StopDrag();
    // The innermost draggable element wins over its ancestors.
    const auto draggable = std::ranges::find_if(_pressed, [](const Element* link) { return link->draggable; });
    if (draggable != _pressed.end() && (*draggable)->parent()) {
        _dragged = *draggable;
        _grabOffset = _dragged->parent()->RootToLocal(_position) - _dragged->position();
    }
    Hover(_pressed);
    // If the second of four links stops the event, Bubble gives 2, and only those two hear the
    // later moves and the end.
    _listening.assign(_pressed.begin(), _pressed.begin() + Bubble(_pressed, &Element::onTouchBegin));
}

// There is no hovering on a touch screen: roll-over happens only while the finger is down.
void PointerRouter::Move() {
    if (!_touching)
        return;
    if (glm::distance(_position, _pressPosition) > CLICK_SLOP)
        CancelClick();
    // Dragging comes first, so that the hit test for hovering finds the element at its new place.
    Drag();
    Hover(ChainUnderFinger());
    Bubble(_listening, &Element::onTouchMove);
}

void PointerRouter::Release() {
    if (!std::exchange(_touching, false))
        return;
    const Chain under = ChainUnderFinger();
    // The pointer is fetched before StopDrag clears it, and the drag is over by the time onDragEnd
    // is heard.
    if (Element* dragged = _dragging ? _dragged.get() : nullptr) {
        StopDrag();
        Tell(dragged, &Element::onDragEnd);
    }

    // Those that heard the press get its end wherever the finger is. Pressing A inside P and
    // releasing over B inside P ends the touch for A, P and B, and clicks P. _listening is part of
    // _pressed, so no element is added twice.
    Chain ending = std::exchange(_listening, {});
    Chain clicked;
    for (const Weak<Element>& link : under) {
        if (Holds(_pressed, link))
            clicked.push_back(link);
        else
            ending.push_back(link);
    }
    for (Element* link : ending)
        Tell(link, &Element::onTouchEnd);
    // Read after the touch-end handlers, so they can still cancel the click.
    if (std::exchange(_clickPending, false))
        Bubble(clicked, &Element::onClick);
    Hover({});
}

void PointerRouter::Wheel(float notches) {
    // The innermost scroll pane takes the whole movement; outer ones get none of it.
    for (Element* link : ChainUnderFinger()) {
        if (const auto* component = link->As<Component>(); component && component->scrollPane())
            return component->scrollPane()->Wheel(notches);
    }
}

void PointerRouter::StopDrag() {
    _dragged = nullptr;
    _dragging = false;
}

void PointerRouter::Drag() {
    if (_dragged && !_dragging && glm::distance(_position, _pressPosition) >= DRAG_THRESHOLD) {
        _dragging = true;
        CancelClick();
        Tell(_dragged, &Element::onDragStart);
    }
    // The handler of onDragStart may have stopped the drag or removed the element, so all of this
    // is checked again.
    if (!_dragging || !_dragged || !_dragged->parent())
        return;
    const Affine parentToRoot = _dragged->parent()->ToRoot();
    const Affine rootToParent = parentToRoot.Inverse();
    Vec2 place = rootToParent(_position) - _grabOffset;
    // The bounds are in root space, the position in the parent's. With a parent scaled by 2, a
    // step of 10 moves the box by 20 in the root; if that overshoots by 6, 3 is taken off the
    // place.
    if (_dragged->dragBounds) {
        const Rect now = _dragged->RootBounds();
        const Rect wanted = Rect::At(now.origin() + parentToRoot.Direction(place - _dragged->position()), now.size());
        place += rootToParent.Direction(ShiftInto(wanted, *_dragged->dragBounds));
    }
    _dragged->SetPosition(place);
    Tell(_dragged, &Element::onDragMove);
}

void PointerRouter::Hover(const Chain& chain) {
    // Replaced before any handler runs. Elements in both chains hear nothing, and roll-outs come
    // before roll-overs.
    const Chain before = std::exchange(_hovered, chain);
    for (Element* link : before) {
        if (!Holds(chain, link))
            Tell(link, &Element::onRollOut);
    }
    for (Element* link : chain) {
        if (!Holds(before, link))
            Tell(link, &Element::onRollOver);
    }
}

PointerRouter::Chain PointerRouter::ChainUnderFinger() const {
    Chain chain;
    for (Element* link = _root.HitTest(_position); link; link = link->parent())
        chain.emplace_back(link);
    return chain;
}

size_t PointerRouter::Bubble(const Chain& chain, UISignal Element::*signal) const {
    UIEvent event{.position = _position};
    size_t heard = 0;
    // The link that stops the event is counted too. Disposed links are counted but skipped, and
    // the target is the first one still alive.
    for (; heard < chain.size() && !event.stopped; ++heard) {
        event.sender = chain[heard];
        if (!event.target)
            event.target = event.sender;
        if (event.sender)
            Guarded([&] { (event.sender->*signal).Emit(event); });
    }
    return heard;
}

void PointerRouter::Tell(Element* element, UISignal Element::*signal) const {
    Bubble({element}, signal);
}

} // namespace mirvel
