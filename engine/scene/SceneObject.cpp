#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Routine.h"
#include "engine/scene/World.h"

namespace mirvel {
namespace {

using Objects = std::vector<std::unique_ptr<SceneObject>>;

std::vector<SceneObject*> Pointers(const Objects& objects) {
    std::vector<SceneObject*> pointers;
    for (const auto& object : objects)
        pointers.push_back(object.get());
    return pointers;
}

SceneObject* FindAmong(const Objects& objects, std::string_view path) {
    const size_t slash = path.find('/');
    for (const auto& object : objects) {
        if (object->name != path.substr(0, slash))
            continue;
        if (SceneObject* found = slash == std::string_view::npos ? object.get() : object->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

void Collect(SceneObject& object, bool includeInactive, std::vector<SceneObject*>& found) {
    found.push_back(&object);
    for (int index = 0; index < object.childCount(); ++index) {
        if (includeInactive || object.child(index).activeSelf())
            Collect(object.child(index), includeInactive, found);
    }
}

Routine DestroyLater(SceneObject* object, float seconds) {
    co_await Seconds(seconds);
    object->Destroy();
}

} // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>();
    object->name = std::move(name);
    object->_parent = parent;
    object->_scene = World::homeScene();
    List& siblings = object->siblings();
    return *siblings.emplace_back(std::move(object));
}

std::vector<SceneObject*> SceneObject::Roots() {
    return Pointers(World::roots());
}

SceneObject* SceneObject::FindPath(std::string_view path) {
    return FindAmong(World::roots(), path);
}

Affine SceneObject::localToWorld() const {
    Affine local = localRotation == 0 ? Affine() : Affine::Rotation(localRotation);
    local.offset = localPosition;
    return ParentSpace() * local * Affine::Scaling(localScale);
}

void SceneObject::SetParent(SceneObject* parent) {
    if (IsDisposed() || _dormant || (parent && parent->IsDisposed()))
        return;
    for (const SceneObject* ancestor = parent; ancestor; ancestor = ancestor->_parent) {
        if (ancestor == this)
            return Log::Error("@SceneObject {} cannot become its own descendant", path());
    }
    _scene = root()._scene;
    _persistent = root()._persistent;
    auto self = Detach();
    _parent = parent;
    siblings().push_back(std::move(self));
    RefreshBehaviours();
}

std::vector<SceneObject*> SceneObject::children() const {
    return Pointers(_children);
}

std::vector<SceneObject*> SceneObject::Subtree(bool includeInactive) const {
    std::vector<SceneObject*> found;
    Collect(const_cast<SceneObject&>(*this), includeInactive, found);
    return found;
}

int SceneObject::siblingIndex() const {
    return static_cast<int>(std::ranges::find(siblings(), this, &List::value_type::get) - siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (IsDisposed() || _dormant)
        return;
    auto self = Detach();
    siblings().insert(siblings().begin() + std::clamp(index, 0, static_cast<int>(siblings().size())), std::move(self));
}

SceneObject* SceneObject::Find(std::string_view path) const {
    return FindAmong(_children, path);
}

std::string SceneObject::path() const {
    return _parent ? _parent->path() + "/" + name : name;
}

bool SceneObject::activeInHierarchy() const {
    return _active && !_dormant && !IsDisposed() && (!_parent || _parent->activeInHierarchy());
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_active, active) != active)
        RefreshBehaviours();
}

void SceneObject::MakePersistent() {
    if (_parent)
        SetParent(nullptr);
    _persistent = true;
    _scene.clear();
}

bool SceneObject::isPersistent() const {
    return root()._persistent;
}

const std::string& SceneObject::scene() const {
    return root()._scene;
}

void SceneObject::Destroy() {
    _doomed = true;
    World::NoteDoomed();
}

void SceneObject::Destroy(float afterSeconds) {
    StartRoutine(this, DestroyLater(this, afterSeconds));
}

bool SceneObject::isDoomed() const {
    return _doomed || (_parent && _parent->isDoomed());
}

Behaviour& SceneObject::Attach(std::unique_ptr<Behaviour> behaviour) {
    Behaviour& attached = *_behaviours.emplace_back(std::move(behaviour));
    attached._object = this;
    if (const auto* anchor = dynamic_cast<const Anchor*>(&attached))
        _anchor = anchor;
    World::Enrol(attached);
    attached.Refresh();
    return attached;
}

Affine SceneObject::ParentSpace() const {
    const Affine parentToWorld = _parent ? _parent->localToWorld() : Affine();
    return _anchor ? _anchor->Space(parentToWorld) : parentToWorld;
}

SceneObject::List& SceneObject::siblings() const {
    return _parent ? _parent->_children : World::roots();
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = siblings().begin() + siblingIndex();
    auto self = std::move(*place);
    siblings().erase(place);
    return self;
}

void SceneObject::RefreshBehaviours() {
    for (Behaviour* behaviour : GetAllInChildren<Behaviour>(true))
        behaviour->Refresh();
}

void SceneObject::Dispose() {
    if (IsDisposed())
        return;
    for (Behaviour* behaviour : GetAllInChildren<Behaviour>(true))
        behaviour->Dispose();
    for (SceneObject* object : Subtree())
        object->EndLife();
    Engine::Retire(Detach());
    _parent = nullptr;
}

} // namespace mirvel
