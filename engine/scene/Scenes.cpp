/*
 * Collects requests to load and unload scenes and carries them out together in ApplyChanges. Names
 * are checked against the registered builders before they are queued, so LoadNow can look its
 * builder up without a check. LoadAsync spreads a load over several frames but ends in the same
 * queue. The one State is shared by all of this, and World::homeScene is set along with it so that
 * new roots join the right scene.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/loop/Routine.h"
#include "engine/scene/World.h"

namespace mirvel {
namespace {

struct LoadRequest {
    std::string name;
    LoadMode mode;
    bool operator==(const LoadRequest&) const = default;
};

struct State {
    OrderedMap<std::string, Action> builders;
    std::vector<LoadRequest> loads;
    std::vector<std::string> unloads;
    std::set<std::string, std::less<>> loaded;
    std::string active;
};

State& state() {
    static State state;
    return state;
}

bool CheckKnown(const std::string& name) {
    const bool known = state().builders.Contains(name);
    if (!known)
        Log::Error("@Scenes there is no scene named \"{}\"", name);
    return known;
}

// Those of one scene, or of all.
void DestroyObjects(std::optional<std::string_view> scene) {
    for (SceneObject* root : SceneObject::Roots()) {
        if (!root->isPersistent() && (!scene || root->scene() == *scene))
            root->Destroy();
    }
    // Done at once, so that of the old scenes only persistent objects are left when the next
    // builder runs.
    World::DestroyDoomed();
}

void LoadNow(const LoadRequest& request) {
    State& scenes = state();
    // A copy, since the active name is overwritten before the signal reports it.
    const std::string previous = scenes.active;
    // An additive load also activates when the active scene is no longer loaded: unload "A", add
    // "B", and "B" becomes active.
    const bool activates = request.mode == LoadMode::Single || !scenes.loaded.contains(previous);
    if (request.mode == LoadMode::Single) {
        DestroyObjects(std::nullopt);
        scenes.loaded.clear();
    }
    scenes.loaded.insert(request.name);
    if (activates)
        scenes.active = request.name;

    // Roots made by the builder join the new scene; after it, even when the load was additive, new
    // roots join the active one.
    World::homeScene() = request.name;
    // Runs a copy, so registering the name anew during the build does not replace the running
    // function.
    World::Build(Action(scenes.builders[request.name]));
    World::homeScene() = scenes.active;
    if (activates)
        EmitGuarded(Scenes::onActiveSceneChanged(), previous, request.name);
}

// The parameters are taken by value because the routine outlives the call that starts it.
Routine LoadWhenAllowed(LoadRequest request, std::shared_ptr<SceneLoad> load) {
    co_await NextFrame();
    if (CheckKnown(request.name)) {
        load->progress = SceneLoad::READY;
        do
            co_await NextFrame();
        while (!load->allowActivation);
        // This only queues the load; the frame awaited next lets ApplyChanges carry it out before
        // isDone is set.
        Scenes::Load(request.name, request.mode);
        co_await NextFrame();
    }
    load->progress = 1;
    load->isDone = true;
}

} // namespace

void Scenes::Register(std::string name, Action builder) {
    state().builders[std::move(name)] = std::move(builder);
}

std::vector<std::string> Scenes::buildOrder() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : state().builders)
        names.push_back(name);
    return names;
}

void Scenes::Load(std::string_view name, LoadMode mode) {
    LoadRequest request{std::string(name), mode};
    // Equal requests are queued once, but a Single and an Additive one for the same name both
    // stay.
    if (CheckKnown(request.name) && std::ranges::count(state().loads, request) == 0)
        state().loads.push_back(std::move(request));
}

void Scenes::Load(int buildIndex, LoadMode mode) {
    const std::vector<std::string> names = buildOrder();
    if (buildIndex < 0 || buildIndex >= std::ssize(names))
        return Log::Error("@Scenes there is no scene at position {} of the build order", buildIndex);
    Load(names[buildIndex], mode);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name, LoadMode mode) {
    auto load = std::make_shared<SceneLoad>();
    StartRoutine(nullptr, LoadWhenAllowed({std::string(name), mode}, load));
    return load;
}

void Scenes::Unload(std::string_view name) {
    if (CheckKnown(std::string(name)))
        state().unloads.emplace_back(name);
}

bool Scenes::IsLoaded(std::string_view name) {
    return state().loaded.contains(name);
}

const std::string& Scenes::active() {
    return state().active;
}

Signal<const std::string&, const std::string&>& Scenes::onActiveSceneChanged() {
    static Signal<const std::string&, const std::string&> signal;
    return signal;
}

void Scenes::ApplyChanges() {
    const std::vector<LoadRequest> loads = std::exchange(state().loads, {});
    for (const std::string& name : std::exchange(state().unloads, {})) {
        state().loaded.erase(name);
        DestroyObjects(name);
    }
    for (const LoadRequest& request : loads)
        LoadNow(request);
}

} // namespace mirvel
