#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Callback.h"

namespace mirvel {

class SceneObject;

// A script or component on a scene object, which owns it. It is disposed when that object is destroyed.
//
//   OnCreate    once, when its object is first active; for a scene or a template, after the whole of it is built
//   OnEnable    after OnCreate, and whenever it becomes enabled on an active object again
//   OnStart     once, before its first OnUpdate and after every OnCreate of its scene
//   OnUpdate    every frame while enabled and active
//   OnDisable   the counterpart of OnEnable
//   OnDestroy   at the end of the frame of Destroy, if it was created
//
// An exception in a hook is logged. The constructor runs before the behaviour has an object.
class Behaviour : public Owner {
public:
    SceneObject& object() const { return *_object; }

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return _running; }

    // Calls back after so many scaled seconds, even while disabled, unless the object is destroyed first.
    void Invoke(Action action, float seconds);
    void CancelInvoke(const Action& action);
    void CancelInvoke();
    bool IsInvoking(const Action& action) const;

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    // Lower starts and updates earlier; equals go in the order of their creation.
    virtual int updateOrder() const { return 0; }

private:
    friend class SceneObject;
    friend class World;

    struct DelayedCall {
        Action action;
        double dueTime = 0;
        int64_t askedInFrame = 0;
    };

    // Runs the hooks that a change of activity or of `enabled` calls for.
    void Refresh();
    void RunDueCalls();
    void Dispose();

    SceneObject* _object = nullptr;
    std::vector<DelayedCall> _delayedCalls;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _running = false;
};

} // namespace mirvel
