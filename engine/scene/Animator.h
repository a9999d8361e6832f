#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"

namespace mirvel {

struct AnimationClip {
    float seconds = 1;
    // Poses the object for a moment of the clip, from 0 to 1. The last call is always with 1.
    Callback<void(SceneObject&, float)> pose;
    bool loop = false;
    Action onEnd;
};

// Plays one named clip at a time on its object.
class Animator : public Behaviour {
public:
    void AddClip(std::string name, AnimationClip clip) { _clips[std::move(name)] = std::move(clip); }
    // 0 when there is no such clip.
    float ClipLength(std::string_view name) const;

    // From its beginning. An unknown name is logged.
    void Play(std::string_view name);
    // Leaves the pose as it is.
    void Stop();
    // How many times over the current clip has played; it goes on counting past the end. 0 when stopped.
    float normalizedTime() const { return _normalizedTime; }

protected:
    void OnUpdate() override;

private:
    std::map<std::string, AnimationClip, std::less<>> _clips;
    std::optional<AnimationClip> _current;
    float _normalizedTime = 0;
};

} // namespace mirvel
