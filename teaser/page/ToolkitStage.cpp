/*
 * Ties the UI toolkit's root to the stage behaviour: Switch toggles the behaviour, and its
 * callbacks activate or deactivate the root.
 */
#include "teaser/page/ToolkitStage.h"

#include "ui/toolkit/root/UIRoot.h"

namespace mirvel::teaser {

void ToolkitStage::Switch(bool on) {
    if (auto* stage = SceneObject::FindOfType<ToolkitStage>())
        stage->SetEnabled(on);
}

void ToolkitStage::OnEnable() {
    UIRoot::inst().SetActive(true);
}

void ToolkitStage::OnDisable() {
    UIRoot::inst().SetActive(false);
}

} // namespace mirvel::teaser
