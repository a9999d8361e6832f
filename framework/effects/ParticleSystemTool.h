#pragma once

#include "engine/scene/SceneObject.h"

namespace mirvel {

struct ParticleSystemTool {
    static constexpr float ENDLESS = -1;

    // How many seconds the active particle systems under an object play, or ENDLESS when one of them loops.
    static float GetParticleSystemTime(const SceneObject& go);
};

// Destroys its effect once that has played through.
class ParticleAutoDestory : public Behaviour {
protected:
    void OnStart() override;
};

// Deactivates its effect once that has played through.
class ParticleAutoHide : public Behaviour {
protected:
    void OnStart() override;
};

// Starts and stops the particle systems under its object, and reports when they have played through.
class UIParticleMonitor : public Behaviour {
public:
    void Play();
    void Stop();

    float duration = 0; // Seconds, measured when started.
    bool autoPlay = true;
    Action onPlayComplete; // Never called for a looping effect.

protected:
    void OnStart() override;
};

} // namespace mirvel
