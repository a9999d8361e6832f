#include "engine/scene/Animator.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"

namespace mirvel {

float Animator::ClipLength(std::string_view name) const {
    const auto found = _clips.find(name);
    return found == _clips.end() ? 0 : found->second.seconds;
}

void Animator::Play(std::string_view name) {
    const auto found = _clips.find(name);
    if (found == _clips.end())
        return Log::Warning("@Animator {} has no clip \"{}\"", object().path(), name);
    _current = found->second;
    _normalizedTime = 0;
    _current->pose(object(), 0);
}

void Animator::Stop() {
    _current.reset();
    _normalizedTime = 0;
}

void Animator::OnUpdate() {
    if (!_current)
        return;
    const AnimationClip clip = *_current; // Its callbacks may start another.
    const float before = _normalizedTime;
    const float now = _normalizedTime += clip.seconds > 0 ? Time::delta() / clip.seconds : 1;
    if (before >= 1 && !clip.loop)
        return;
    clip.pose(object(), clip.loop ? std::fmod(now, 1.0f) : std::min(now, 1.0f));
    if (std::floor(now) > std::floor(before))
        clip.onEnd();
}

} // namespace mirvel
