/*
 * Loads the music and two effects into one scene object and plays them subject to two switches.
 * The music switch acts at once, while the sound switch is looked at only when a clip is about to
 * start.
 */
#include "teaser/SoundManager.h"

namespace mirvel::teaser {
namespace {

constexpr float MUSIC_VOLUME = 0.5f;

} // namespace

void SoundManager::Create() {
    auto& sound = SceneObject::Create("SoundManager").Add<SoundManager>();
    // OnStart begins the music, so the clip has to be set before that runs.
    sound.music = AudioClip::Load("Sound/Teaser/music");
    sound.audClick = AudioClip::Load("Sound/button_click");
    sound.audWin = AudioClip::Load("Sound/finish");
}

void SoundManager::PlayClick() {
    if (inst())
        inst()->PlayAud(inst()->audClick);
}

void SoundManager::PlayWin() {
    if (inst())
        inst()->PlayAud(inst()->audWin);
}

void SoundManager::PlayMusic() const {
    if (isMusic)
        Audio::PlayMusic(music, MUSIC_VOLUME);
    else
        Audio::StopMusic();
}

// Switching sound off keeps new clips from starting, but does not stop one that is already
// playing.
void SoundManager::PlayAud(const AudioClip::Ref& clip) const {
    if (isSound)
        Audio::Play(clip);
}

void SoundManager::ChangeIsMusic(bool on) {
    // Set first, because PlayMusic reads the switch to choose between playing and stopping.
    isMusic = on;
    PlayMusic();
}

} // namespace mirvel::teaser
