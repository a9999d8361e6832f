#pragma once

#include "engine/audio/Audio.h"
#include "framework/scene/Persistent.h"

namespace mirvel::teaser {

// The brain-teaser game's music and sounds. Its two switches last until the app ends and are not saved.
class SoundManager : public Persistent<SoundManager> {
public:
    // Puts one into the scene being built; only the first stays.
    static void Create();
    // These do nothing before there is one.
    static void PlayClick();
    static void PlayWin();

    AudioClip::Ref music;
    AudioClip::Ref audClick;
    AudioClip::Ref audWin;
    bool isMusic = true;
    bool isSound = true;

    // Plays or stops, as `isMusic` says.
    void PlayMusic() const;
    void PlayAud(const AudioClip::Ref& clip) const;
    void ChangeIsMusic(bool on);
    void ChangeIsSound(bool on) { isSound = on; }

protected:
    void OnStart() override { PlayMusic(); }
};

} // namespace mirvel::teaser
