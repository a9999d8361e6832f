#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"

namespace mirvel {

// A sound of the resource folder, decoded on first use.
class AudioClip {
public:
    using Ref = std::shared_ptr<const AudioClip>;

    // The same name gives the same clip; null when there is no such resource.
    static Ref Load(std::string_view name);

    virtual ~AudioClip() = default;
    virtual const std::string& name() const = 0;
};

// The sound device. Until Open succeeds everything runs as usual, in silence.
class Audio {
public:
    static void Open();
    static void Close();
    // Holds every sound where it is, for as long as the game is minimised.
    static void Suspend(bool suspended);

    // Sounds overlap. A null clip plays nothing.
    static void Play(const AudioClip::Ref& clip, float volume = 1);
    // Cuts the sounds that are playing now; the music plays on.
    static void StopEffects();

    static void PlayMusic(const AudioClip::Ref& clip, float volume, bool loop = true);
    static void StopMusic();
    static void PauseMusic(bool paused);
    static void MuteMusic(bool muted);

    // What the device is playing now, paused or not: nothing without a device.
    static int PlayingEffects();
    static bool IsMusicPlaying();

    // Every clip that starts, device or not: how tests listen.
    static Signal<const AudioClip&>& onPlay();
};

} // namespace mirvel
