#include "engine/physics/Rigidbody.h"

#include "engine/physics/Simulation.h"

namespace mirvel {

void Rigidbody::OnEnable() {
    Simulation::inst().Wake();
}

} // namespace mirvel
