/*
 * Works out how long the particle systems under an object play, and uses that time to destroy,
 * hide or report on the effect. The components measure once, in `OnStart`, so later changes to the
 * settings do not move the end.
 */
#include "framework/effects/ParticleSystemTool.h"

#include "engine/core/Log.h"
#include "engine/effects/ParticleSystem.h"

namespace mirvel {

float ParticleSystemTool::GetParticleSystemTime(const SceneObject& go) {
    float longest = 0;
    for (const ParticleSystem* system : go.GetAllInChildren<ParticleSystem>()) {
        const ParticleSettings& settings = system->settings;
        if (!settings.emissionEnabled)
            continue;
        // One looping system decides for the whole object, however short the others are.
        if (settings.loop)
            return ENDLESS;
        // Without a rate over time the duration drops out: a start delay of 0.5 and lifetimes up
        // to 3 then give 3.5 seconds.
        const float emitting = settings.rateOverTime > 0 ? settings.duration : 0;
        longest = std::max(longest, settings.startDelay + std::max(emitting, settings.lifetime.max));
    }
    return longest;
}

void ParticleAutoDestory::OnStart() {
    const float seconds = ParticleSystemTool::GetParticleSystemTime(object());
    // `ENDLESS` is negative, so it is told apart from 0, the result when no system emits.
    if (seconds < 0)
        return Log::Error("can auto destory loop particle:{}", object().name);
    object().Destroy(seconds);
}

void ParticleAutoHide::OnStart() {
    const float seconds = ParticleSystemTool::GetParticleSystemTime(object());
    if (seconds < 0)
        return Log::Error("can auto hide loop particle:{}", object().name);
    Invoke({this, [this] { object().SetActive(false); }}, seconds);
}

void UIParticleMonitor::Play() {
    for (ParticleSystem* system : object().GetAllInChildren<ParticleSystem>())
        system->Play();
}

void UIParticleMonitor::Stop() {
    for (ParticleSystem* system : object().GetAllInChildren<ParticleSystem>())
        system->Stop();
}

void UIParticleMonitor::OnStart() {
    if (!autoPlay)
        Stop();
    duration = ParticleSystemTool::GetParticleSystemTime(object());
    // The wait counts from here; `Play` and `Stop` neither restart nor cancel it.
    if (duration >= 0)
        Invoke({this, [this] { onPlayComplete(); }}, duration);
}

} // namespace mirvel
