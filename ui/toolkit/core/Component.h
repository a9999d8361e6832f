#pragma once

#include "ui/toolkit/core/Controller.h"
#include "ui/toolkit/core/Element.h"
#include "ui/toolkit/core/ScrollPane.h"
#include "ui/toolkit/motion/Transition.h"

namespace mirvel {

struct PackageItem;

// An element made of others, with its controllers and transitions. It owns them all; later children lie on top.
// Where no child is hit, touches pass through it unless it is opaque.
class Component : public Element {
public:
    Component();
    ~Component() override;
    void Dispose() override;

    // An index of -1 is the top. A null child is ignored.
    template <class T>
    T* AddChild(Owned<T> child, int index = -1) {
        T* added = child.get();
        Insert(std::move(child), index);
        return added;
    }
    template <class T, class... Args>
    T* Add(Args&&... args) {
        return AddChild(MakeOwned<T>(std::forward<Args>(args)...));
    }
    // Takes the child over from its present parent.
    void Adopt(Element& child, int index = -1);
    Owned<Element> RemoveChild(Element& child);
    void DisposeChildren();

    int numChildren() const { return static_cast<int>(_children.size()); }
    std::vector<Element*> children() const;
    // The look-ups give null, or -1, for what is not there or is no T. Names are also found inside groups.
    template <class T = Element>
    T* GetChild(std::string_view childName) const {
        return dynamic_cast<T*>(FindChild(childName));
    }
    template <class T = Element>
    T* GetChildAt(int index) const {
        return index >= 0 && index < numChildren() ? dynamic_cast<T*>(_children[index].get()) : nullptr;
    }
    int GetChildIndex(const Element* child) const;
    void SetChildIndex(Element& child, int index);

    Controller* GetController(std::string_view controllerName) const;
    Transition* GetTransition(std::string_view transitionName) const;
    Controller& AddController(std::string controllerName, std::vector<std::string> pages);
    Transition& AddTransition(std::string transitionName);

    bool opaque = false;
    bool clipped = false;
    // Fills the box beneath the children and makes the component opaque.
    void SetBackground(Paint background);
    Paint background() const { return _background; }

    // The mask, a child, is no longer drawn; the others show and take touches only inside it (reversed: outside it).
    // A graph masks by its outline, anything else by how opaque it is.
    void SetMask(Element* mask) { _mask = mask; }
    void SetMaskReversed(bool reversed) { _maskReversed = reversed; }
    Element* mask() const { return _mask; }

    // Null unless the component scrolls.
    ScrollPane* scrollPane() const { return _scrollPane.get(); }
    void MakeScrollable(ScrollAxis axis);
    // From the origin to the far edges of the children.
    virtual Vec2 ContentSize() const;
    // How far the children are shifted from where their positions put them.
    Vec2 ChildOffset() const { return _scrollPane ? -_scrollPane->position() : Vec2(); }

    void DrawContent(Canvas& canvas) override;
    // Also reaches inwards: "child.property", "controller.page" and "transition.play".
    bool SetProperty(std::string_view property, PropertyValue value) override;

    // The item this was built from; null for a component made in code.
    const PackageItem* packageItem() const { return _item.get(); }

protected:
    // Builds the children from the package item and then calls ConstructFromXML, in which a generated class
    // finds its fields. A class with behaviour overrides one of the two and calls its base first.
    virtual void ConstructFromResource();
    virtual void ConstructFromXML() {}

    virtual void OnChildrenBuilt() {}
    virtual void OnChildrenChanged() {} // Added, removed, reordered or resized.
    Element* HitContent(Vec2 point) override;
    void SetOnStage(bool onStage) override;
    void DrawChildren(Canvas& canvas, int first = 0);

private:
    friend class ComponentBuilder;
    friend class Element;
    friend class UIPackage;
    friend class UIRoot;

    void Insert(Owned<Element> child, int index);
    void Place(Owned<Element> child, int index);
    Owned<Element> Take(Element& child);
    Element* FindChild(std::string_view childName) const;
    bool MaskAdmits(Vec2 point) const;

    std::vector<Owned<Element>> _children;
    std::vector<std::unique_ptr<Controller>> _controllers;
    std::vector<std::unique_ptr<Transition>> _transitions;
    std::unique_ptr<ScrollPane> _scrollPane;
    std::shared_ptr<const PackageItem> _item;
    Weak<Element> _mask;
    bool _maskReversed = false;
    Paint _background;
};

// Children that move, fade and hide together. To look-ups by name they still belong to the component around it.
class Group : public Component {};

} // namespace mirvel
