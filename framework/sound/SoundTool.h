#pragma once

#include <string_view>

#include "framework/loading/AssetManager.h"
#include "framework/messaging/ModelBase.h"

namespace mirvel {

class AudioClip;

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
    void PlaySoundEffect(const Asset<AudioClip>& audioClip);

    void PlayBGM(std::string_view path, float volume = 1, bool isAysnc = false);
    void PlayBGM(const Asset<AudioClip>& audioClip, float volume = 1);
    void StopBGM();
    void PauseBGM();
    void UnPauseBGM();

    // Effects held in memory under an id. Id 0 is no sound.
    int LoadSound(std::string_view soundName, std::string_view audioFormat = "");
    void UnloadSound(int soundId);
    void PlaySound(int soundId, float volume = 1);

private:
    SoundTool();

    bool _sfxMute = false;
    bool _musicMute = false;
};

} // namespace mirvel
