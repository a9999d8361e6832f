#pragma once

#include "engine/scene/SceneObject.h"

namespace mirvel::teaser {

// Stands for the UI toolkit in the scene tree: the puzzle collection shows and takes input only while this is
// enabled and active. The toolkit is switched back on when the scene goes.
class ToolkitStage : public Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "Stage";

    // Does nothing in a scene without a stage.
    static void Switch(bool on);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnEnable(); }
};

} // namespace mirvel::teaser
