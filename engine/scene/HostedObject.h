#pragma once

#include "engine/scene/SceneObject.h"

namespace mirvel {

class Canvas;

// Shows a scene object, such as a particle effect, inside a holder of the UI instead of through the cameras.
// The object outlives scene changes and is destroyed with this. Its origin is the holder's; one of its units is
// one of the holder's, with y up.
class HostedObject {
public:
    explicit HostedObject(SceneObject& object);
    HostedObject(const HostedObject&) = delete;
    HostedObject& operator=(const HostedObject&) = delete;
    ~HostedObject();

    // Null once it has been destroyed.
    SceneObject* object() const { return _object; }

    // Tells where the holder is on the screen (both with y down). Call it every frame, drawn or not, so that
    // trails stay behind when the holder moves.
    void Place(const Affine& holderToScreen);
    // The canvas is in the holder's space; its clip and alpha apply.
    void Draw(Canvas& canvas) const;

private:
    class Mount;

    Weak<Mount> _mount;
    Weak<SceneObject> _object;
};

} // namespace mirvel
