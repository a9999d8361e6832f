#pragma once

#include <vector>

#include "framework/effects/UIParticle.h"

namespace mirvel {

struct PlayParticleOptions {
    bool autoDestroy = true;
    int childIndex = -1; // On top.
    Action onPlayComplete;
    bool needZoom = true;
};

struct FlyParticleOptions {
    Component* parent = nullptr; // The UI root.
    Action onPlayComplete;
    Ease ease = Ease::Linear;
    int smooth = 10; // Samples for each leg of a path of more than two positions.
};

// Fire-and-forget particle effects in the UI. A missing template is logged, and completes at once.
class UIParticleTool {
public:
    // Null for a missing template.
    static UIParticle* PlayParticle(const Template::Ref& effect, Component& parent, Vec2 position,
                                    const PlayParticleOptions& options = {});
    // On the UI root.
    static UIParticle* PlayParticle(const Template::Ref& effect, Vec2 position, Action onPlayComplete = {},
                                    bool needZoom = true);

    // Moves an effect at an even pace through two or more positions of the UI root, then disposes it.
    static Tween FlyParticle(const Template::Ref& effect, const std::vector<Vec2>& lstPaths, float duration,
                             const FlyParticleOptions& options = {});
};

} // namespace mirvel
