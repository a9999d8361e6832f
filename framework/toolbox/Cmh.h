#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace mirvel {

// Saves the screen twice a second while `snap` is on, each picture named after its frame.
class Cmh : public Behaviour {
public:
    std::string folder = "ScreenshotFolder";
    int frameRate = 1;
    bool snap = false;
    float timecheck = 0; // Seconds since the last picture.

protected:
    void OnStart() override;
    void OnUpdate() override;
};

} // namespace mirvel
