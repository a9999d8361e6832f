#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"

namespace mirvel {

enum class LoadMode {
    Single,   // Replaces every loaded scene and becomes the active one.
    Additive, // Joins them.
};

// An asynchronous load. Its progress stops at READY for as long as its activation is held back.
struct SceneLoad {
    static constexpr float READY = 0.9f;

    bool allowActivation = true;
    float progress = 0;
    bool isDone = false; // Also when there is no such scene.
};

// The scenes by name. A scene is a function that creates its objects. Loads and unloads take effect at the end of
// the frame, unloads first, so a button may unload its own scene and go on. An unknown scene is logged.
class Scenes {
public:
    // The order of registering is the build order.
    static void Register(std::string name, Action builder);
    static std::vector<std::string> buildOrder();

    static void Load(std::string_view name, LoadMode mode = LoadMode::Single);
    static void Load(int buildIndex, LoadMode mode = LoadMode::Single);
    static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
    static void Unload(std::string_view name);

    static bool IsLoaded(std::string_view name);
    static const std::string& active();
    // The previous and the new scene, after the new one's objects are created and before they start.
    static Signal<const std::string&, const std::string&>& onActiveSceneChanged();

    // For the engine: carries out what has been asked for.
    static void ApplyChanges();
};

} // namespace mirvel
