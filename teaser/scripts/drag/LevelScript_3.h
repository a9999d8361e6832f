#pragma once

#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// Blobs that are dropped near each other merge. A tap on the last one is right.
class LevelScript_3 : public LevelScript {
public:
    ObjectRef _listobject;

private:
    void Step() override;
    void Lift();
    void Drop();
    // True when the two have merged.
    bool UpdateScale(SceneObject& sel, SceneObject& target, float minDistance);

    ObjectRef _currentObject;
    bool _isup = false;
    float _valueScale = 0; // What the survivor grows to.
};

} // namespace mirvel::teaser
