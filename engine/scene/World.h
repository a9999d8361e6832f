#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace mirvel {

// The engine's side of the scene tree: it owns the roots and runs the hooks. Games use SceneObject and Scenes.
class World {
public:
    static std::vector<std::unique_ptr<SceneObject>>& roots();
    // The scene that a new root joins.
    static std::string& homeScene();
    static void Enrol(Behaviour& behaviour);

    // Runs a builder with every hook held back, and then the hooks.
    static void Build(const Action& builder);
    // True inside a builder, after which the behaviour will be refreshed.
    static bool HoldsBack(Behaviour& behaviour);
    static std::unique_ptr<SceneObject> MakeDormant(std::string name);

    static void StartNew();
    static void Update();
    static void NotifyPause(bool paused);
    static void NotifyQuit();

    static void NoteDoomed();
    static void DestroyDoomed();
    static void DestroyAll();

private:
    // In the order they start and update.
    static std::vector<Weak<Behaviour>> Behaviours();
    static bool MayRun(const Behaviour* behaviour);
};

} // namespace mirvel
