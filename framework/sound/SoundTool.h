#pragma once

#include <map>
#include <string_view>

#include "engine/audio/Audio.h"
#include "framework/messaging/ModelBase.h"

namespace mirvel {

enum class SoundEvent { MUTE_UPDATE };

// Plays every sound of the app, and keeps the two mute switches. Paths are resources such as "Sound/finish".
class SoundTool : public ModelBase {
public:
    static constexpr const char* PREFS_KEY_SFX_MUTE = "sfx_mute";
    static constexpr const char* PREFS_KEY_MUSIC_MUTE = "music_mute";

    static SoundTool& inst();

    bool sfxMute() const { return _sfxMute; }
    bool musicMute() const { return _musicMute; }
    bool IsMute() const { return _sfxMute && _musicMute; }
    void SwitchSfxMute();
    void SwitchMusixMute();
    void SwitchMute();

    // Effects overlap.
    void PlaySoundEffect(std::string_view path);
    void PlaySoundEffect(const AudioClip::Ref& audioClip);

    void PlayBGM(std::string_view path, float volume = 1, bool isAysnc = false);
    void PlayBGM(const AudioClip::Ref& audioClip, float volume = 1);
    void StopBGM() { Audio::StopMusic(); }
    void PauseBGM() { Audio::PauseMusic(true); }
    void UnPauseBGM() { Audio::PauseMusic(false); }

    // The pool: effects held in memory under an id. Id 0 is no sound. The clip's file decides its format.
    int LoadSound(std::string_view soundName, std::string_view audioFormat = "");
    void UnloadSound(int soundId) { _pool.erase(soundId); }
    void PlaySound(int soundId, float volume = 1);
    // Effects are mono and play once at their own pitch, so only the two volumes count.
    void PlaySound(int soundId, float leftVolume, float rightVolume, int priority, int loop, float rate);

private:
    SoundTool();

    void ApplyMute();
    void OnSwitched(const char* prefsKey, bool muted);

    bool _sfxMute;
    bool _musicMute;
    std::map<int, AudioClip::Ref> _pool;
    int _lastSoundId = 0;
};

} // namespace mirvel
