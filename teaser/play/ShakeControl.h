#pragma once

#include "engine/input/Motion.h"
#include "teaser/play/FirstInstance.h"

namespace mirvel::teaser {

// Notices a shake: an acceleration that is far from the average of the last second.
class ShakeControl : public FirstInstance<ShakeControl> {
public:
    float accelerometerUpdateInterval = 1.0f / 60;
    float lowPassKernelWidthInSeconds = 1;
    float shakeDetectionThreshold = 2; // In g; squared at the start.
    bool _checkShake = false;

    // One step of the filter; a script that waits for a shake calls it every frame.
    void CheckShake() {
        lowPassValue = Lerp(lowPassValue, Motion::acceleration(), Clamp01(lowPassFilterFactor));
        const Vec3 jolt = Motion::acceleration() - lowPassValue;
        _checkShake = glm::dot(jolt, jolt) >= shakeDetectionThreshold;
    }

protected:
    void OnStart() override {
        shakeDetectionThreshold *= shakeDetectionThreshold;
        lowPassFilterFactor = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
        lowPassValue = Motion::acceleration();
    }

private:
    float lowPassFilterFactor = 0;
    Vec3 lowPassValue{0, 0, 0};
};

} // namespace mirvel::teaser
