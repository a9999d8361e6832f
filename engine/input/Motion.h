#pragma once

#include "engine/core/Math.h"

namespace mirvel {

enum class DeviceOrientation { Portrait = 1, PortraitUpsideDown, LandscapeLeft };

// How the phone is held. A desktop cannot be turned or shaken, so keys stand in: 1, 2 and 3 choose the orientation
// of that number, and S shakes.
class Motion {
public:
    static DeviceOrientation orientation();
    // In g, along the phone's own axes; at rest it is gravity.
    static Vec3 acceleration();

    // Upright and still again.
    static void Reset();

    // For the engine: follows Input::Deliver.
    static void Deliver();
};

} // namespace mirvel
