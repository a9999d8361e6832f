#pragma once

#include "engine/scene/SceneObject.h"

namespace mirvel::teaser {

// Destroys its object some seconds after it starts.
class AutoDestroy : public Behaviour {
public:
    float time = 1;

protected:
    void OnStart() override { object().Destroy(time); }
};

} // namespace mirvel::teaser
