/*
 * Checks the mute switches before it starts a sound, and loads clips through AssetManager. A
 * switch flips its flag, and OnSwitched then applies, stores and announces it. Pooled effects are
 * loaded ahead and played by id; music and other effects go by path or clip.
 */
#include "framework/sound/SoundTool.h"

#include "engine/system/Prefs.h"
#include "framework/loading/AssetManager.h"
#include "ui/toolkit/root/UIConfig.h"

namespace mirvel {

SoundTool& SoundTool::inst() {
    static SoundTool tool;
    return tool;
}

// A preference counts as muted only when it is 1. Applying it here makes the stored choice hold
// from the first use.
SoundTool::SoundTool()
    : _sfxMute(Prefs::GetInt(PREFS_KEY_SFX_MUTE) == 1), _musicMute(Prefs::GetInt(PREFS_KEY_MUSIC_MUTE) == 1) {
    ApplyMute();
}

void SoundTool::SwitchSfxMute() {
    _sfxMute = !_sfxMute;
    if (_sfxMute)
        Audio::StopEffects(); // Muting is heard at once, also in an effect that has begun.
    OnSwitched(PREFS_KEY_SFX_MUTE, _sfxMute);
}

void SoundTool::SwitchMusixMute() {
    _musicMute = !_musicMute;
    OnSwitched(PREFS_KEY_MUSIC_MUTE, _musicMute);
}

void SoundTool::SwitchMute() {
    // Each switch flips on its own, so one on and one off trade places, and two events go out.
    SwitchSfxMute();
    SwitchMusixMute();
}

void SoundTool::PlaySoundEffect(std::string_view path) {
    if (!_sfxMute)
        PlaySoundEffect(AssetManager::Load<AudioClip>(path));
}

void SoundTool::PlaySoundEffect(const AudioClip::Ref& audioClip) {
    if (!_sfxMute)
        Audio::Play(audioClip);
}

void SoundTool::PlayBGM(std::string_view path, float volume, bool isAysnc) {
    if (_musicMute)
        return;
    StopBGM();
    // The clip overload checks the mute again, since an asynchronous load may end after music was
    // muted.
    AssetManager::LoadResource<AudioClip>(
        path, {this, [this, volume](const AudioClip::Ref& clip) { PlayBGM(clip, volume); }}, isAysnc);
}

void SoundTool::PlayBGM(const AudioClip::Ref& audioClip, float volume) {
    if (!_musicMute && audioClip)
        Audio::PlayMusic(audioClip, volume);
}

int SoundTool::LoadSound(std::string_view soundName, std::string_view /*audioFormat*/) {
    const AudioClip::Ref clip = AssetManager::Load<AudioClip>(soundName);
    if (!clip)
        return 0;
    // A clip already in the pool gets its existing id back. New ids count up from 1 and are not
    // reused after an unload.
    for (const auto& [soundId, pooled] : _pool) {
        if (pooled == clip)
            return soundId;
    }
    _pool[++_lastSoundId] = clip;
    return _lastSoundId;
}

void SoundTool::PlaySound(int soundId, float volume) {
    if (const auto sound = _pool.find(soundId); sound != _pool.end() && !_sfxMute)
        Audio::Play(sound->second, volume);
}

void SoundTool::PlaySound(int soundId, float leftVolume, float rightVolume, int, int, float) {
    PlaySound(soundId, (leftVolume + rightVolume) / 2);
}

void SoundTool::ApplyMute() {
    UIConfig::soundEnabled = !_sfxMute;
    Audio::MuteMusic(_musicMute);
}

void SoundTool::OnSwitched(const char* prefsKey, bool muted) {
    // Applied and stored before the event, so a listener reads the new state.
    ApplyMute();
    Prefs::SetInt(prefsKey, muted ? 1 : 0);
    SendEvent(SoundEvent::MUTE_UPDATE);
}

} // namespace mirvel
