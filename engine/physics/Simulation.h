#pragma once

#include <memory>

#include "engine/core/Owner.h"

namespace mirvel {

// The engine's side of 2D physics. While there is a Rigidbody, it mirrors the colliders into a physical world,
// steps that at a fixed rate at the start of each frame, moves the bodies' objects and reports new contacts.
class Simulation : public Owner {
public:
    static Simulation& inst();
    ~Simulation() override;

    // Runs until the last body is gone.
    void Wake();

private:
    class Mirror;

    Simulation();
    void Update();

    std::unique_ptr<Mirror> _mirror;
    float _owedSeconds = 0;
};

} // namespace mirvel
