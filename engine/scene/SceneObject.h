#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace mirvel {

// Lets a behaviour give its object the space it stands in, in place of the parent's. Cameras do not see such an object
// or its descendants: a canvas of widgets or a host in the UI draws them, and their world is the screen with y up.
class Anchor {
public:
    virtual Affine Space(const Affine& parentToWorld) const = 0;

protected:
    ~Anchor() = default;
};

// A named node of the scene tree, with y up. It owns its behaviours and its children; the world owns the roots.
// Keep one beyond the frame as Weak<SceneObject>.
class SceneObject final : public Owner {
public:
    // Without a parent it joins the scene that is being built, or else the active one.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    SceneObject& CreateChild(std::string childName) { return Create(std::move(childName), this); }

    // The objects without a parent, inactive ones included.
    static std::vector<SceneObject*> Roots();
    // By a path of names from a root, such as "Canvas/Panel/Ok"; inactive objects are found too.
    static SceneObject* FindPath(std::string_view path);
    // The first behaviour of a type on any object, inactive ones included.
    template <class T>
    static T* FindOfType() {
        for (const SceneObject* root : Roots()) {
            if (T* found = root->GetInChildren<T>(true))
                return found;
        }
        return nullptr;
    }

    std::string name;
    Vec2 localPosition{0, 0};
    float localRotation = 0; // Degrees, counter-clockwise.
    Vec2 localScale{1, 1};
    int layer = 0; // From 0 to 31, for the masks of cameras and of picking.

    Affine localToWorld() const;
    Vec2 position() const { return ParentSpace()(localPosition); }
    void SetPosition(Vec2 world) { localPosition = ParentSpace().Inverse()(world); }
    const Anchor* anchor() const { return _anchor; }

    SceneObject* parent() const { return _parent; }
    // The local values stay as they are. An object cannot become its own descendant.
    void SetParent(SceneObject* parent);
    int childCount() const { return static_cast<int>(_children.size()); }
    SceneObject& child(int index) const { return *_children.at(index); }
    std::vector<SceneObject*> children() const;
    // This object and all below it, depth first.
    std::vector<SceneObject*> Subtree(bool includeInactive = true) const;
    int siblingIndex() const;
    void SetSiblingIndex(int index); // Clamped.
    // By a path of names below this object.
    SceneObject* Find(std::string_view path) const;
    std::string path() const;

    bool activeSelf() const { return _active; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // Makes it a root that outlives every scene.
    void MakePersistent();
    bool isPersistent() const;
    // The name of the scene it belongs to; empty for a persistent object.
    const std::string& scene() const;

    // Takes effect at the end of the frame, descendants included. Until then it neither starts nor updates.
    void Destroy();
    void Destroy(float afterSeconds);
    bool isDoomed() const;

    // On an active object outside a builder, OnCreate has run by the time this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    template <class T>
    T* Get() const {
        for (const auto& behaviour : _behaviours) {
            if (T* found = dynamic_cast<T*>(behaviour.get()))
                return found;
        }
        return nullptr;
    }

    // This object's own come first. Inactive descendants count only when asked for.
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> all;
        for (const SceneObject* object : Subtree(includeInactive)) {
            for (const auto& behaviour : object->_behaviours) {
                if (T* found = dynamic_cast<T*>(behaviour.get()))
                    all.push_back(found);
            }
        }
        return all;
    }

    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        const std::vector<T*> all = GetAllInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

    const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return _behaviours; }

private:
    friend class World;
    using List = std::vector<std::unique_ptr<SceneObject>>;

    Behaviour& Attach(std::unique_ptr<Behaviour> behaviour);
    Affine ParentSpace() const;
    const SceneObject& root() const { return _parent ? _parent->root() : *this; }
    List& siblings() const;
    std::unique_ptr<SceneObject> Detach();
    void RefreshBehaviours();
    void Dispose();

    SceneObject* _parent = nullptr;
    const Anchor* _anchor = nullptr;
    std::vector<std::unique_ptr<Behaviour>> _behaviours;
    List _children;
    std::string _scene; // Of a root.
    bool _active = true;
    bool _persistent = false;
    bool _dormant = false; // A template's prototype: in no scene and never active.
    bool _doomed = false;
};

} // namespace mirvel
