#pragma once

#include <string_view>

#include "engine/scene/Animator.h"

namespace mirvel {

// Plays a clip of its object's animator once, and reports the end.
class LineShakeAnimatorController : public Behaviour {
public:
    void Play(std::string_view stateName);
    // Seconds; 0 when there is no such clip.
    float GetLengthByName(std::string_view name) const { return _animator ? _animator->ClipLength(name) : 0; }
    void Stop();

    Action onPlayComplete;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Weak<Animator> _animator;
};

} // namespace mirvel
