#pragma once

#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"

namespace mirvel {

// Names the cameras of the current scene; its builder fills them in.
class CameraManager : public Behaviour {
public:
    // The newest one; null in a scene that has none.
    static inline Weak<CameraManager> inst;

    Weak<Camera> uiCamera;
    Weak<Camera> mainCamera;

protected:
    void OnCreate() override { inst = this; }
};

// Widens the view of its object's camera until at least `designWidth` world units show across.
class CameraAutoAdapt : public Behaviour {
public:
    float designWidth = 0;
    float designHeight = 0;

protected:
    void OnStart() override {
        constexpr float ASPECT = static_cast<float>(Screen::WIDTH) / Screen::HEIGHT;
        if (Camera* camera = object().Get<Camera>())
            camera->orthographicSize = std::max(camera->orthographicSize, designWidth / ASPECT / 2);
    }
};

} // namespace mirvel
