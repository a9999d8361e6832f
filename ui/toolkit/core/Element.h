#pragma once

#include <any>
#include <optional>
#include <string>

#include "engine/graphics/Canvas.h"
#include "engine/tween/Tween.h"
#include "ui/toolkit/core/Owned.h"
#include "ui/toolkit/core/PropertyValue.h"
#include "ui/toolkit/core/UIEvent.h"

namespace mirvel {

class Component;

// What an element keeps in step with a parent or sibling as that one moves or changes size.
enum class Relation { Width, Height, Size, Left, Center, Right, Top, Middle, Bottom };

// Anything on the toolkit's screen. Units have y down and rotation is in clockwise degrees.
// An element is owned by its parent (see Owned). After Dispose it stays usable, to no effect, until the frame ends.
class Element : public Owner {
public:
    // Takes the element off the screen and ends its callbacks and tweens. Overrides call this last.
    virtual void Dispose();

    std::string name;
    std::any data; // For the code that uses the element.

    Component* parent() const { return _parent; }
    bool onStage() const { return _onStage; }
    Owned<Element> RemoveFromParent();
    bool IsWithin(const Element* ancestor) const; // Itself included.

    template <class T>
    T* As() {
        return dynamic_cast<T*>(this);
    }

    // The top-left corner in the parent, or the pivot when that is the anchor.
    Vec2 position() const { return _position; }
    float x() const { return _position.x; }
    float y() const { return _position.y; }
    void SetPosition(Vec2 position);
    void SetX(float x) { SetPosition({x, y()}); }
    void SetY(float y) { SetPosition({x(), y}); }
    // The untransformed box in the parent.
    Rect box() const { return Rect::At(_anchored ? _position - _pivot * _size : _position, _size); }
    void SetCenter(Vec2 center) { SetPosition(_position + center - box().center()); }

    Vec2 size() const { return _size; }
    float width() const { return _size.x; }
    float height() const { return _size.y; }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, height()}); }
    void SetHeight(float height) { SetSize({width(), height}); }

    // The point, as a share of the size, about which the element scales and turns.
    Vec2 pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot, bool asAnchor = false);
    Vec2 scale() const { return _scale; }
    void SetScale(Vec2 scale) { _scale = scale; }
    void SetScale(float scale) { _scale = Vec2(scale); }
    float rotation() const { return _rotation; }
    void SetRotation(float degrees) { _rotation = degrees; }
    // A shift on top of the position, so that an animation and a layout never fight over it.
    Vec2 offset() const { return _offset; }
    void SetOffset(Vec2 offset) { _offset = offset; }
    float alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    void SetBlend(Blend blend) { _blend = blend; }
    // The fill of a graph, the tint of an image, the ink of a text; nothing on other elements.
    Paint color() const { return _color; }
    void SetColor(Paint color) { _color = color; }

    // Shown takes all three: visible, active, and on a controller page that shows it.
    bool visible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }
    bool active() const { return _active; }
    void SetActive(bool active) { _active = active; }
    bool IsShown() const { return _visible && _active && _pagesHiding == 0; }
    bool IsShownOnStage() const; // With all its ancestors.

    // Both cover the subtree and affect only new hit tests. Disabled is greyed as well as untouchable.
    bool touchable() const { return _touchable; }
    void SetTouchable(bool touchable) { _touchable = touchable; }
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

    // Siblings with a higher order stay above those with a lower one, whenever they are added.
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);

    void AddRelation(Element& target, Relation relation);
    void RemoveRelation(Element& target, Relation relation);
    void CenterOnRoot();
    void MakeFullScreen();

    Affine ToParent() const;
    Affine ToRoot() const;
    Vec2 LocalToRoot(Vec2 point) const { return ToRoot()(point); }
    Vec2 RootToLocal(Vec2 point) const { return ToRoot().Inverse()(point); }
    Rect RootBounds() const { return ToRoot().Bounds(Rect::At({}, _size)); }

    // Tweens owned by this element, from the value it has when each begins.
    Tween TweenMove(Vec2 to, const TweenOptions& options);
    Tween TweenX(float to, const TweenOptions& options);
    Tween TweenY(float to, const TweenOptions& options);
    Tween TweenSize(Vec2 to, const TweenOptions& options);
    Tween TweenScale(Vec2 to, const TweenOptions& options);
    Tween TweenRotation(float to, const TweenOptions& options);
    Tween TweenAlpha(float to, const TweenOptions& options);

    // A draggable element follows the finger, whole within its bounds (in root space) when it has some.
    bool draggable = false;
    std::optional<Rect> dragBounds;

    // Pointer events bubble from what was hit to the root. Whoever heard a press's begin also hears its moves and
    // its end, wherever the finger goes; the end also reaches what lies under the finger then.
    UISignal onTouchBegin, onTouchMove, onTouchEnd, onClick;
    // These do not bubble.
    UISignal onRollOver, onRollOut, onDragStart, onDragMove, onDragEnd;
    UISignal onAddedToStage, onRemovedFromStage, onSizeChanged, onPositionChanged;
    void Emit(const UISignal& signal);

    // Both take the parent's space.
    void Draw(Canvas& canvas);
    Element* HitTest(Vec2 point);

    // Draws in the element's own space, whether or not it is shown. A custom view overrides this.
    virtual void DrawContent(Canvas&) {}

    // Sets what a package attribute of that name sets; false when the element has no such property.
    virtual bool SetProperty(std::string_view property, PropertyValue value);

protected:
    virtual Element* HitContent(Vec2 point);
    virtual void OnResized() {}
    virtual void SetOnStage(bool onStage);

private:
    friend class Component;
    friend class Controller;
    friend class Window;

    struct Follower {
        Weak<Element> element;
        Relation relation;
    };

    void MoveFollowers(const Rect& before);
    void Follow(Relation relation, Vec2 shift, Vec2 growth);

    Component* _parent = nullptr;
    Vec2 _position{}, _size{}, _pivot{}, _offset{}, _scale{1, 1};
    float _rotation = 0;
    float _alpha = 1;
    Paint _color = Color::White();
    Blend _blend = Blend::Normal;
    int _sortingOrder = 0;
    int _pagesHiding = 0;
    bool _anchored = false, _visible = true, _active = true, _touchable = true, _enabled = true, _onStage = false;
    std::vector<Follower> _followers;
};

} // namespace mirvel
