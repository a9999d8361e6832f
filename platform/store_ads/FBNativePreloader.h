#pragma once

#include "engine/scene/Template.h"
#include "framework/loading/AssetManager.h"

namespace mirvel {

// Keeps the template of the store build's native-ad panel loaded.
class FBNativePreloader {
public:
    static constexpr const char* PANEL_TEMPLATE = "Prefabs/NativeAdPanel";

    static void InitAdPanel() {
        if (!_panel)
            _panel = AssetManager::Load<Template>(PANEL_TEMPLATE);
    }
    // A new copy; null without a template.
    static SceneObject* GenAdPanel() { return _panel ? &_panel->Instantiate() : nullptr; }
    static void SetAdPanel(Template::Ref panel) { _panel = std::move(panel); }

private:
    static inline Template::Ref _panel;
};

} // namespace mirvel
