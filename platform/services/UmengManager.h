#pragma once

#include "engine/scene/SceneObject.h"

namespace mirvel {

// The lasting scene object through which an analytics service would hear of pauses and of quitting.
class UmengManager : public Behaviour {
protected:
    void OnCreate() override { object().MakePersistent(); }
};

} // namespace mirvel
