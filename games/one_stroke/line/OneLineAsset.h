#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

namespace mirvel::one_stroke {

// The game's particle effects, held while its window is open.
class OneLineAsset {
public:
    static OneLineAsset& inst();
    static void RegisterTemplates();

    void LoadAllAsset();
    void ReleaseAllAsset() { blowAsset = finishAsset = nullptr; }

    Template::Ref blowAsset;   // On each point that the stroke reaches.
    Template::Ref finishAsset; // On the last one.
};

// Sends OL_HIT_EFFECT_COMPLETE with its point's index once the effect it is on has played through.
class HitEffectProxy : public Behaviour {
public:
    int pointIndex = 0;

protected:
    void OnStart() override;

private:
    void OnPlayComplete();
};

} // namespace mirvel::one_stroke
