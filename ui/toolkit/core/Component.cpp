/*
 * Keeps an ordered list of owned children and passes drawing, touches, stage changes and
 * properties down to them. Place keeps the list sorted by sortingOrder; drawing walks it forwards
 * and hit testing backwards, so what lies on top is touched first. Insert, RemoveChild and
 * SetChildIndex wrap the bare moves of Place and Take in the notifications. Loops that dispose,
 * remove or change the stage state walk the copy from children(), because the list may change
 * under them.
 */
#include "ui/toolkit/core/Component.h"

#include "ui/toolkit/controls/Graph.h"
#include "ui/toolkit/core/PropertyTable.h"
#include "ui/toolkit/package/ComponentBuilder.h"

namespace mirvel {
namespace {

// How far outside its box a child of a clipping component may draw and still be seen there.
constexpr float OVERHANG = 48;

template <class T>
T* FindNamed(const std::vector<std::unique_ptr<T>>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::name);
    return found == items.end() ? nullptr : found->get();
}

} // namespace

Component::Component() = default;

Component::~Component() {
    // The children were disposed with this component, or the program is ending: only their memory is left to free.
    for (Owned<Element>& child : _children)
        std::unique_ptr<Element>{child.release()};
}

void Component::Dispose() {
    if (IsDisposed())
        return;
    Element::Dispose();

    for (Element* child : children()) {
        if (!child->IsDisposed())
            child->Dispose();
    }
}

void Component::Insert(Owned<Element> child, int index) {
    if (!child || child->IsDisposed() || IsDisposed())
        return;
    Element& added = *child;
    Place(std::move(child), index);
    OnChildrenChanged();
    if (onStage())
        added.SetOnStage(true);
}

void Component::Place(Owned<Element> child, int index) {
    // The wanted place is clamped to the children of equal sortingOrder, which keeps the list
    // sorted as equal_range requires: among the orders 0, 0, 5, a new child of order 0 lands at 2
    // at the latest, even when index is -1.
    const auto peers = std::ranges::equal_range(_children, child->sortingOrder(), {}, &Element::sortingOrder);
    const auto wanted = index < 0 || index > numChildren() ? _children.end() : _children.begin() + index;
    child->_parent = this;
    _children.insert(std::clamp(wanted, peers.begin(), peers.end()), std::move(child));
}

// The child must be in the list, since an index of -1 would point before the first slot;
// RemoveChild and SetChildIndex check parent() first. No notification is sent from here.
Owned<Element> Component::Take(Element& child) {
    const auto slot = _children.begin() + GetChildIndex(&child);
    Owned<Element> taken = std::move(*slot);
    _children.erase(slot);
    child._parent = nullptr;
    return taken;
}

// Within the same parent this only reorders, so the child does not leave the stage.
void Component::Adopt(Element& child, int index) {
    if (child.parent() == this)
        SetChildIndex(child, index);
    else
        Insert(child.RemoveFromParent(), index);
}

Owned<Element> Component::RemoveChild(Element& child) {
    if (child.parent() == this && child.onStage())
        child.SetOnStage(false);
    // Asked again, because a handler may have moved the child meanwhile.
    if (child.parent() != this)
        return nullptr;
    Owned<Element> removed = Take(child);
    OnChildrenChanged();
    return removed;
}

void Component::DisposeChildren() {
    for (Element* child : children())
        RemoveChild(*child);
}

std::vector<Element*> Component::children() const {
    std::vector<Element*> list(_children.size());
    std::ranges::transform(_children, list.begin(), &Owned<Element>::get);
    return list;
}

Element* Component::FindChild(std::string_view childName) const {
    for (const Owned<Element>& child : _children) {
        if (child->name == childName)
            return child.get();
        // Exactly Group, not a class derived from it, so names inside other components are not
        // found from here. The search goes depth first, and a group's own name is compared before
        // its members.
        if (typeid(*child.get()) != typeid(Group))
            continue;
        if (Element* member = static_cast<const Group&>(*child).FindChild(childName))
            return member;
    }
    return nullptr;
}

int Component::GetChildIndex(const Element* child) const {
    const auto found = std::ranges::find(_children, child, &Owned<Element>::get);
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

void Component::SetChildIndex(Element& child, int index) {
    if (child.parent() != this)
        return;
    // The index counts with the child already taken out: among equals A, B, C, moving A to 1 gives
    // B, A, C.
    Place(Take(child), index);
    OnChildrenChanged();
}

Controller* Component::GetController(std::string_view controllerName) const {
    return FindNamed(_controllers, controllerName);
}

Transition* Component::GetTransition(std::string_view transitionName) const {
    return FindNamed(_transitions, transitionName);
}

Controller& Component::AddController(std::string controllerName, std::vector<std::string> pages) {
    // Held by pointer, so the returned reference survives later additions.
    return *_controllers.emplace_back(std::make_unique<Controller>(std::move(controllerName), std::move(pages)));
}

Transition& Component::AddTransition(std::string transitionName) {
    return *_transitions.emplace_back(std::make_unique<Transition>(*this, std::move(transitionName)));
}

void Component::SetBackground(Paint background) {
    _background = background;
    opaque = true;
}

void Component::MakeScrollable(ScrollAxis axis) {
    _scrollPane = std::make_unique<ScrollPane>(*this, axis);
    clipped = true;
    opaque = true;
}

Vec2 Component::ContentSize() const {
    // Starts at zero and skips hidden children: boxes at (10, 20) sized 100 by 50 and at (0, 60)
    // sized 40 by 40 give (110, 100).
    Vec2 extent{};
    for (const Owned<Element>& child : _children) {
        if (child->IsShown())
            extent = glm::max(extent, child->box().origin() + child->size());
    }
    return extent;
}

void Component::SetOnStage(bool onStage) {
    if (this->onStage() == onStage)
        return;
    for (const auto& transition : _transitions) {
        if (transition->autoPlay && onStage)
            transition->Play(*transition->autoPlay);
        else if (transition->autoPlay)
            transition->Stop();
    }
    Element::SetOnStage(onStage);
    for (Element* child : children()) {
        // Passes on the current state, not the argument, because the calls above may have changed
        // it.
        if (child->parent() == this && !child->IsDisposed())
            child->SetOnStage(this->onStage());
    }
}

void Component::DrawContent(Canvas& canvas) {
    const Rect area = Rect::At({}, size());
    if (const Color fill = _background.color(); fill.a > 0)
        canvas.FillRect(area, fill);
    if (clipped)
        canvas.ClipRect(area);
    if (!_mask) {
        DrawChildren(canvas);
    } else if (const Graph* outline = _mask->As<Graph>()) {
        canvas.ClipPath(outline->Outline().Transformed(outline->ToParent()), _maskReversed);
        DrawChildren(canvas);
    } else {
        canvas.BeginMasked();
        DrawChildren(canvas);
        canvas.BeginMask();
        {
            // Calling DrawContent directly means the mask's transform has to be applied here, in a
            // scope that ends before EndMasked. The scroll offset is left out, as in MaskAdmits,
            // so the mask stays put while the children scroll.
            const CanvasScope scope(canvas);
            canvas.Transform(_mask->ToParent());
            _mask->DrawContent(canvas);
        }
        canvas.EndMasked(_maskReversed);
    }
    if (_scrollPane)
        _scrollPane->DrawIndicator(canvas);
}

void Component::DrawChildren(Canvas& canvas, int first) {
    const CanvasScope scope(canvas);
    if (_scrollPane)
        canvas.Transform(Affine::Translation(ChildOffset()));
    for (const Owned<Element>& child : _children | std::views::drop(first)) {
        // Children out of sight are skipped only when there is a scroll pane; a box 30 beyond the
        // visible area is still drawn, one 60 beyond is not.
        if (child.get() != _mask && (!_scrollPane || canvas.IsVisible(child->box().Grown(OVERHANG))))
            child->Draw(canvas);
    }
}

bool Component::MaskAdmits(Vec2 point) const {
    // Comparing with _maskReversed flips the answer: a point inside the mask gives true != false
    // and is admitted, but with a reversed mask true != true refuses it.
    return !_mask || (_mask->HitContent(_mask->ToParent().Inverse()(point)) != nullptr) != _maskReversed;
}

Element* Component::HitContent(Vec2 point) {
    const bool inside = Element::HitContent(point) != nullptr;
    if ((clipped && !inside) || !MaskAdmits(point))
        return nullptr;
    for (const Owned<Element>& child : _children | std::views::reverse) {
        // The offset is the negated scroll position: scrolled down by 100, a touch at y 20 asks
        // the children about 20 - (-100) = 120.
        if (Element* hit = child.get() == _mask ? nullptr : child->HitTest(point - ChildOffset()))
            return hit;
    }
    return opaque && inside ? this : nullptr;
}

bool Component::SetProperty(std::string_view property, PropertyValue value) {
    static const PropertyTable<Component> PROPERTIES{
        {"background", [](auto& c, auto v) { c.SetBackground(v.Color()); }},
        {"opaque", [](auto& c, auto v) { c.opaque = v.Bool(); }},
        {"clip", [](auto& c, auto v) { c.clipped = v.Bool(); }},
        {"scroll", [](auto& c, PropertyValue v) { c.MakeScrollable(v.Enum<ScrollAxis>()); }},
        {"maskReversed", [](auto& c, auto v) { c.SetMaskReversed(v.Bool()); }},
        {"mask",
         [](auto& c, auto v) {
             // The child must already exist when this is set. A name that finds nothing leaves no
             // mask and is refused, unless it is empty.
             c.SetMask(c.GetChild(v.Text()));
             if (!c.mask() && !v.Text().empty())
                 v.Refuse("a child");
         }},
    };
    // Splits at the first dot, so "panel.title.text" hands "title.text" to the child panel, which
    // splits it again.
    const size_t dot = property.find('.');
    if (dot == std::string_view::npos)
        return PROPERTIES.Set(*this, property, value) || Element::SetProperty(property, value);

    const std::string_view part = property.substr(0, dot);
    const std::string_view rest = property.substr(dot + 1);
    // A controller claims just "page" and a transition just "play"; with anything else after the
    // dot, the name falls through to a child.
    if (Controller* controller = GetController(part); controller && rest == "page") {
        controller->SetSelectedIndex(controller->Resolve(value.Text()));
        return true;
    }
    if (Transition* transition = GetTransition(part); transition && rest == "play") {
        if (value.Text() == "endless")
            transition->PlayEndlessly();
        else if (value.Bool())
            transition->Play();
        else
            transition->Stop();
        return true;
    }
    Element* child = GetChild(part);
    // False tells the caller that nothing took the property, which Controller::Apply turns into an
    // exception.
    return child && child->SetProperty(rest, value);
}

void Component::ConstructFromResource() {
    // Dereferences _item, so it must be set before this runs.
    ComponentBuilder::Build(*this, *_item);
    ConstructFromXML();
}

} // namespace mirvel
