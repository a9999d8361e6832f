/*
 * Gives display elements their lifetime, geometry, relations, transforms, tweens, drawing and hit
 * testing. Changes of place and size pass through SetPosition and SetSize, which note the old box,
 * store the new value, let followers react and then emit a signal. Followers react through the
 * same two setters, so a change travels on along a chain of relations. Draw and HitTest both build
 * on ToParent, so what is seen and what is touched agree.
 */
#include "ui/toolkit/core/Element.h"

#include "engine/loop/Engine.h"
#include "engine/loop/Layer.h"
#include "ui/toolkit/core/PropertyTable.h"
#include "ui/toolkit/root/UIRoot.h"

namespace mirvel {

// Dispose ends by dropping the pointer that RemoveFromParent hands back, which leads here with the
// element already disposed. The check keeps overrides of Dispose from running a second time.
void ElementDisposer::operator()(Element* element) const {
    std::unique_ptr<Element> memory(element);
    if (!element->IsDisposed())
        element->Dispose();
    Engine::Retire(std::move(memory));
}

void Element::Dispose() {
    if (IsDisposed())
        return;
    // Leaving the stage comes before EndLife, while callbacks owned by this element can still hear
    // onRemovedFromStage.
    if (_onStage)
        SetOnStage(false);
    EndLife();
    // A disposed parent keeps its children, so that code still running in it finds them.
    if (_parent && !_parent->IsDisposed())
        RemoveFromParent();
}

Owned<Element> Element::RemoveFromParent() {
    return _parent ? _parent->RemoveChild(*this) : nullptr;
}

bool Element::IsWithin(const Element* ancestor) const {
    return this == ancestor || (_parent && _parent->IsWithin(ancestor));
}

bool Element::IsShownOnStage() const {
    return _onStage && IsShown() && (!_parent || _parent->IsShownOnStage());
}

void Element::SetOnStage(bool onStage) {
    // The new state is stored before the signal, so handlers that ask onStage() get the new
    // answer, and setting the same state twice emits nothing.
    if (std::exchange(_onStage, onStage) != onStage)
        Emit(onStage ? onAddedToStage : onRemovedFromStage);
}

void Element::Emit(const UISignal& signal) {
    UIEvent event{.sender = this, .target = this};
    signal.Emit(event);
}

void Element::SetPosition(Vec2 position) {
    if (position == _position)
        return;
    // The old box has to be read before the write, since followers are moved by the difference
    // between the two.
    const Rect before = box();
    _position = position;
    MoveFollowers(before);
    Emit(onPositionChanged);
}

void Element::SetSize(Vec2 size) {
    if (size == _size)
        return;
    const Rect before = box();
    _size = size;
    // Followers, the element's own layout and the parent are brought up to date before the signal,
    // so its handlers meet a settled layout.
    MoveFollowers(before);
    OnResized();
    if (_parent)
        _parent->OnChildrenChanged();
    Emit(onSizeChanged);
}

// The position number stays as it is, so turning the anchor on moves the box: at position (100,
// 100) with size (40, 20) and pivot (0.5, 0.5) its corner goes to (80, 90). Leaving out asAnchor
// clears an anchor set earlier.
void Element::SetPivot(Vec2 pivot, bool asAnchor) {
    _pivot = pivot;
    _anchored = asAnchor;
}

void Element::SetSortingOrder(int order) {
    _sortingOrder = order;
    if (_parent)
        _parent->SetChildIndex(*this, -1);
}

void Element::AddRelation(Element& target, Relation relation) {
    // Removing first keeps the pair from being listed twice, which would apply each move of the
    // target twice.
    RemoveRelation(target, relation);
    target._followers.push_back({this, relation});
}

void Element::RemoveRelation(Element& target, Relation relation) {
    std::erase_if(target._followers, [&](const Follower& follower) {
        // Entries whose element is gone are swept out along the way.
        return !follower.element || (follower.element == this && follower.relation == relation);
    });
}

void Element::MoveFollowers(const Rect& before) {
    const Rect now = box();
    // The loop runs over a copy because a follower's signals may add or remove relations here. The
    // copied references are weak, so a follower that dies during the loop is skipped.
    for (const Follower& follower : std::vector(_followers)) {
        // Children live in this element's space, so they notice only its growth.
        if (Element* element = follower.element)
            element->Follow(follower.relation, element->IsWithin(this) ? Vec2() : now.origin() - before.origin(),
                            now.size() - before.size());
    }
}

// Works with differences, not absolute places, so whatever gap or surplus the follower had is
// kept. If the target moves 5 to the right and grows 20 wider, Left adds 5, Center 15 and Right 25
// to x.
void Element::Follow(Relation relation, Vec2 shift, Vec2 growth) {
    switch (relation) {
        case Relation::Width:
            return SetWidth(width() + growth.x);
        case Relation::Height:
            return SetHeight(height() + growth.y);
        case Relation::Size:
            return SetSize(size() + growth);
        case Relation::Left:
            return SetX(x() + shift.x);
        case Relation::Center:
            // For a target anchored at its middle that grows by 20, the box origin shifts by -10
            // and half the growth is 10, so the follower rightly stays put.
            return SetX(x() + shift.x + growth.x / 2);
        case Relation::Right:
            return SetX(x() + shift.x + growth.x);
        case Relation::Top:
            return SetY(y() + shift.y);
        case Relation::Middle:
            return SetY(y() + shift.y + growth.y / 2);
        case Relation::Bottom:
            return SetY(y() + shift.y + growth.y);
    }
}

void Element::CenterOnRoot() {
    UIRoot& root = UIRoot::inst();
    // The relations only pass on later changes of the root, so the element must be centred once by
    // hand.
    SetCenter(root.size() / 2.0f);
    AddRelation(root, Relation::Center);
    AddRelation(root, Relation::Middle);
}

void Element::MakeFullScreen() {
    // Sets the size but not the position; the relation then adds whatever the root grows or
    // shrinks by.
    SetSize(UIRoot::inst().size());
    AddRelation(UIRoot::inst(), Relation::Size);
}

Affine Element::ToParent() const {
    const Vec2 pivot = _pivot * _size;
    Affine transform = Affine::Scaling(_scale);
    if (_rotation != 0)
        transform = Affine::Rotation(_rotation) * transform;
    // Picks the offset that keeps the pivot in place under scale and rotation. With a box at (100,
    // 50), size (40, 20), a central pivot and scale 2, the pivot (20, 10) scales to (40, 20), so
    // the offset is (80, 40) and the pivot still lands on (120, 60).
    transform.offset = box().origin() + _offset + pivot - transform.Direction(pivot);
    return transform;
}

Affine Element::ToRoot() const {
    // The rightmost factor acts first: the element's own transform, then the parent's child
    // offset, then the parent's way to the root. Without a parent the result is in the space
    // around the topmost ancestor.
    return _parent ? _parent->ToRoot() * Affine::Translation(_parent->ChildOffset()) * ToParent() : ToParent();
}

Tween Element::TweenMove(Vec2 to, const TweenOptions& options) {
    return Tween::To(
        this, [this] { return position(); }, to, options, [this](Vec2 now) { SetPosition(now); });
}

// SetX reads the current y at each step, so this can run beside TweenY without either undoing the
// other.
Tween Element::TweenX(float to, const TweenOptions& options) {
    return Tween::To(
        this, [this] { return x(); }, to, options, [this](float now) { SetX(now); });
}

Tween Element::TweenY(float to, const TweenOptions& options) {
    return Tween::To(
        this, [this] { return y(); }, to, options, [this](float now) { SetY(now); });
}

// Each step goes through SetSize, so followers and the parent's layout keep up during the tween.
Tween Element::TweenSize(Vec2 to, const TweenOptions& options) {
    return Tween::To(
        this, [this] { return size(); }, to, options, [this](Vec2 now) { SetSize(now); });
}

Tween Element::TweenScale(Vec2 to, const TweenOptions& options) {
    return Tween::To(
        this, [this] { return scale(); }, to, options, [this](Vec2 now) { SetScale(now); });
}

Tween Element::TweenRotation(float to, const TweenOptions& options) {
    return Tween::To(
        this, [this] { return rotation(); }, to, options, [this](float now) { SetRotation(now); });
}

Tween Element::TweenAlpha(float to, const TweenOptions& options) {
    return Tween::To(
        this, [this] { return alpha(); }, to, options, [this](float now) { SetAlpha(now); });
}

void Element::Draw(Canvas& canvas) {
    if (!IsShown() || _alpha <= 0)
        return;
    const Affine transform = ToParent();
    // A scale of zero on an axis flattens the element to nothing, so there is nothing to draw.
    if (!transform.IsInvertible())
        return;
    const CanvasScope scope(canvas);
    // Transform and effects go on the canvas before DrawContent, which draws in the element's own
    // space and needs to know of none of them.
    canvas.Transform(transform);
    if (_alpha < 1)
        canvas.MultiplyAlpha(_alpha);
    if (!_enabled)
        canvas.Grey();
    if (_blend != Blend::Normal)
        canvas.SetBlend(_blend);
    DrawContent(canvas);
}

Element* Element::HitTest(Vec2 point) {
    // Alpha plays no part here: an element faded to zero is not drawn but can still be hit.
    if (!IsShown() || !_touchable || !_enabled)
        return nullptr;
    const Affine transform = ToParent();
    return transform.IsInvertible() ? HitContent(transform.Inverse()(point)) : nullptr;
}

// Takes the point in the element's own space, where the box starts at zero whatever the position
// or pivot.
Element* Element::HitContent(Vec2 point) {
    return Rect::At({}, _size).Contains(point) ? this : nullptr;
}

bool Element::SetProperty(std::string_view property, PropertyValue value) {
    // Built once, on the first call. Setters act at once, so order can matter: "center" uses the
    // size of that moment, and an unanchored element centred on (100, 100) at size zero has its
    // centre at (120, 120) once it is given size (40, 40).
    static const PropertyTable<Element> PROPERTIES{
        {"xy", [](auto& e, auto v) { e.SetPosition(v.Pair()); }},
        {"x", [](auto& e, auto v) { e.SetX(v.Float()); }},
        {"y", [](auto& e, auto v) { e.SetY(v.Float()); }},
        {"center", [](auto& e, auto v) { e.SetCenter(v.Pair()); }},
        {"size", [](auto& e, auto v) { e.SetSize(v.Pair()); }},
        {"width", [](auto& e, auto v) { e.SetWidth(v.Float()); }},
        {"height", [](auto& e, auto v) { e.SetHeight(v.Float()); }},
        {"pivot", [](auto& e, auto v) { e.SetPivot(v.Pair()); }},
        {"anchor", [](auto& e, auto v) { e.SetPivot(v.Pair(), true); }},
        {"scale", [](auto& e, auto v) { e.SetScale(v.Pair()); }},
        {"rotation", [](auto& e, auto v) { e.SetRotation(v.Float()); }},
        {"offset", [](auto& e, auto v) { e.SetOffset(v.Pair()); }},
        {"alpha", [](auto& e, auto v) { e.SetAlpha(v.Float()); }},
        {"color", [](auto& e, auto v) { e.SetColor(v.Color()); }},
        {"visible", [](auto& e, auto v) { e.SetVisible(v.Bool()); }},
        {"touchable", [](auto& e, auto v) { e.SetTouchable(v.Bool()); }},
        {"enabled", [](auto& e, auto v) { e.SetEnabled(v.Bool()); }},
        {"draggable", [](auto& e, auto v) { e.draggable = v.Bool(); }},
        {"blend", [](auto& e, PropertyValue v) { e.SetBlend(v.Enum<Blend>()); }},
    };
    return PROPERTIES.Set(*this, property, value);
}

} // namespace mirvel
