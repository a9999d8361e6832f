#pragma once

#include <optional>

#include "engine/scene/HostedObject.h"
#include "engine/scene/Template.h"
#include "ui/toolkit/core/Component.h"

namespace mirvel {

class UIParticleMonitor;

// Shows a copy of a particle effect inside the UI, at this component's position. The copy ends with the component.
class UIParticle : public Component {
public:
    // With `needZoom` the effect is designed in world units, a hundred UI units each; without, in UI units.
    explicit UIParticle(Template::Ref effect, bool autoPlay = true, bool needZoom = true);
    void Dispose() override;

    void Play();
    void Stop();
    bool autoPlay() const { return _autoPlay; }
    void SetAutoPlay(bool autoPlay);
    // Stretches the particles of the first system along their motion.
    void SetScaleLength(float length);

    // Null until it has played.
    SceneObject* particle() const { return _wrapper ? _wrapper->object() : nullptr; }

    Signal<> onPlayComplete;

    void DrawContent(Canvas& canvas) override;

private:
    void Instantiate();
    void Place();

    Template::Ref _template;
    std::optional<HostedObject> _wrapper;
    Weak<UIParticleMonitor> _monitor;
    bool _autoPlay;
    bool _needZoom;
};

} // namespace mirvel
