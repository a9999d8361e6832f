#pragma once

#include <memory>
#include <string>

#include "engine/loop/Layer.h"
#include "engine/scene/Behaviour.h"

namespace mirvel::teaser {

// A diagnostic overlay: the smoothed frame time, in red above everything else of the game.
class FPSDisplay : public Behaviour {
public:
    // Such as "16.7 ms (60 fps)".
    std::string caption() const;

protected:
    void OnEnable() override;
    void OnDisable() override { _layer.reset(); }
    void OnUpdate() override;

private:
    class Sheet;

    float deltaTime = 0;
    std::unique_ptr<Layer> _layer;
};

} // namespace mirvel::teaser
