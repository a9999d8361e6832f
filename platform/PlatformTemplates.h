#pragma once

namespace mirvel {

// The object templates of this layer. A host that leaves the drawing of native ads to the app needs a copy of
// the two ad canvases in the scene.
struct PlatformTemplates {
    static constexpr const char* AD_CANVAS = "Prefabs/ADCanvas";
    static constexpr const char* AD_ICON_CANVAS = "Prefabs/ADIconCanvas";

    static void Register();
};

} // namespace mirvel
