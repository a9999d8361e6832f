#pragma once

#include "engine/scene/SceneObject.h"

namespace mirvel {

// A behaviour that outlives scene changes and of which the first wins: a later one destroys its own object.
template <class Self>
class Persistent : public Behaviour {
public:
    // Null until the first has been created.
    static Self* inst() { return _inst; }

protected:
    // Runs on the first instance only.
    virtual void OnCreateFirst() {}

private:
    void OnCreate() final {
        if (_inst)
            return object().Destroy();
        _inst = static_cast<Self*>(this);
        object().MakePersistent();
        OnCreateFirst();
    }

    static inline Weak<Self> _inst;
};

} // namespace mirvel
