/*
 * Runs the hooks of behaviours in update order and removes doomed objects. Enrol keeps one sorted
 * list, and each pass works on a copy of it whose weak entries turn null when a behaviour is
 * destroyed midway. Build delays hooks until the outermost builder is done, and StartNew comes
 * before the updates of a frame.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace mirvel {
namespace {

// At namespace scope, so that it outlives the single instances that hold scene objects.
constinit std::vector<std::unique_ptr<SceneObject>> rootObjects;
constinit std::vector<Weak<Behaviour>> enrolled;
constinit std::vector<Weak<Behaviour>> heldBack;
// Above 1 when a builder runs another, as when a scene's builder instantiates a template.
int buildDepth = 0;
bool anyDoomed = false;

} // namespace

std::vector<std::unique_ptr<SceneObject>>& World::roots() {
    return rootObjects;
}

std::string& World::homeScene() {
    static std::string scene;
    return scene;
}

// Searches from the back and inserts behind equal orders, so these keep the order of enrolling: a
// new 0 among 0, 0, 5 goes just before the 5. Null entries are passed over.
void World::Enrol(Behaviour& behaviour) {
    const auto laterThanIt = [order = behaviour.updateOrder()](const Weak<Behaviour>& other) {
        return !other || other->updateOrder() > order;
    };
    enrolled.insert(std::find_if_not(enrolled.rbegin(), enrolled.rend(), laterThanIt).base(), &behaviour);
}

void World::Build(const Action& builder) {
    ++buildDepth;
    Guarded(builder);
    if (--buildDepth > 0)
        return;
    // The list is emptied first, because a refreshed behaviour may run a builder that fills it
    // again.
    for (Behaviour* behaviour : std::exchange(heldBack, {})) {
        if (behaviour)
            behaviour->Refresh();
    }
}

bool World::HoldsBack(Behaviour& behaviour) {
    if (buildDepth > 0)
        heldBack.emplace_back(&behaviour);
    return buildDepth > 0;
}

// It is not added to the roots, so the caller alone owns it and no walk over the tree meets it.
std::unique_ptr<SceneObject> World::MakeDormant(std::string name) {
    auto object = std::make_unique<SceneObject>();
    object->name = std::move(name);
    object->_dormant = true;
    return object;
}

void World::StartNew() {
    // What is created by a start step starts in the same pass.
    for (bool startedAny = true; std::exchange(startedAny, false);) {
        for (Behaviour* behaviour : Behaviours()) {
            if (behaviour && !behaviour->_started && MayRun(behaviour)) {
                // Marked before the hook runs, so that a behaviour does not start twice.
                behaviour->_started = startedAny = true;
                Guarded([behaviour] { behaviour->OnStart(); });
            }
        }
    }
}

void World::Update() {
    StartNew();
    const std::vector<Weak<Behaviour>> behaviours = Behaviours();
    for (Behaviour* behaviour : behaviours) {
        // One that was activated during this loop has not started yet and waits for the next
        // frame.
        if (MayRun(behaviour) && behaviour->_started)
            Guarded([behaviour] { behaviour->OnUpdate(); });
    }
    for (Behaviour* behaviour : behaviours) {
        // Due calls ask only that the behaviour still exists, not that it is running.
        if (behaviour)
            behaviour->RunDueCalls();
    }
}

// Does not ask whether OnStart has run, so the pause may be the earlier of the two.
void World::NotifyPause(bool paused) {
    for (Behaviour* behaviour : Behaviours()) {
        if (MayRun(behaviour))
            Guarded([=] { behaviour->OnPause(paused); });
    }
}

void World::NotifyQuit() {
    for (Behaviour* behaviour : Behaviours()) {
        if (MayRun(behaviour))
            Guarded([behaviour] { behaviour->OnQuit(); });
    }
}

// Spares DestroyDoomed the walk over the tree when nothing is doomed. The flag is cleared before
// each walk, so a note made during one brings another.
void World::NoteDoomed() {
    anyDoomed = true;
}

void World::DestroyDoomed() {
    // A destruction hook may doom more.
    while (std::exchange(anyDoomed, false)) {
        for (const SceneObject* root : SceneObject::Roots()) {
            for (SceneObject* object : root->Subtree()) {
                if (object->_doomed)
                    object->Dispose();
            }
        }
    }
}

// Takes persistent objects too, unlike a change of scene.
void World::DestroyAll() {
    for (SceneObject* root : SceneObject::Roots())
        root->Destroy();
    DestroyDoomed();
}

// Returns a copy because hooks may enrol behaviours while a caller is still looping.
std::vector<Weak<Behaviour>> World::Behaviours() {
    std::erase_if(enrolled, [](const Weak<Behaviour>& behaviour) { return !behaviour; });
    return enrolled;
}

bool World::MayRun(const Behaviour* behaviour) {
    return behaviour && behaviour->_running && !behaviour->object().isDoomed();
}

} // namespace mirvel
