#pragma once

#include "engine/scene/Behaviour.h"

namespace mirvel {

// The start scene. A change of language loads it again; its persistent objects then find the first ones and go.
struct PreloadScene {
    static void Build();
    // Only the persistent objects: what any other scene needs in order to be started on its own.
    static void BuildServices();
};

// Reads the language's texts and opens the start picture, at launch and after every restart.
class InitPreload : public Behaviour {
protected:
    void OnCreate() override;
    void OnStart() override;
};

} // namespace mirvel
