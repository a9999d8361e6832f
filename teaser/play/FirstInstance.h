#pragma once

#include "engine/scene/SceneObject.h"

namespace mirvel::teaser {

// A behaviour of which a scene holds one. The first to be created is the instance until it is destroyed.
template <class Self>
class FirstInstance : public Behaviour {
public:
    static inline Weak<Self> Instance;

protected:
    void OnCreate() override {
        if (!Instance)
            Instance = static_cast<Self*>(this);
    }
};

} // namespace mirvel::teaser
