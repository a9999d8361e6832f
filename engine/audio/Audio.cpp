/*
 * Plays decoded clips on a fixed set of mixer voices, one for music and the rest for effects. A
 * clip is just a name and a path; its samples are decoded at the first play with an open device
 * and shared by later plays. One Mixer record holds the clips, the samples and the music settings.
 * Without a device the settings are still recorded and a started clip is still signalled, but
 * nothing sounds.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/system/Resources.h"

namespace mirvel {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_SAMPLES = 1024;
// Voice 0 is for music, which leaves 1 to 31 for effects.
constexpr int VOICES = 32;
// Music is a decoded clip on a voice of its own, which makes its loop seamless.
constexpr int MUSIC_VOICE = 0;
constexpr int EFFECT_GROUP = 1;
// SDL_mixer uses this value in two ways: as an argument it means all voices, as a result it means
// that none was found.
constexpr int ANY_VOICE = -1;
// A count of extra rounds: 0 plays once, -1 repeats until halted.
constexpr int FOR_EVER = -1;

class SoundFile final : public AudioClip {
public:
    SoundFile(std::string_view name, std::filesystem::path file) : _name(name), _file(std::move(file)) {}

    const std::string& name() const override { return _name; }
    const std::filesystem::path& file() const { return _file; }

private:
    std::string _name;
    std::filesystem::path _file;
};

struct Mixer {
    bool open = false;
    bool musicPaused = false;
    bool musicMuted = false;
    float musicVolume = 1;
    // The transparent comparison lets a string_view be looked up without building a string. Close
    // leaves this map alone, so clips stay usable if the device is opened again.
    std::map<std::string, AudioClip::Ref, std::less<>> clips;
    std::map<std::string, Mix_Chunk*> decoded; // Null for a file that could not be decoded. Close frees them.
};

Mixer& mixer() {
    static Mixer mixer;
    return mixer;
}

// Null without a device.
Mix_Chunk* Decode(const AudioClip& clip) {
    const auto* sound = dynamic_cast<const SoundFile*>(&clip);
    if (!mixer().open || !sound)
        return nullptr;
    // The entry goes in as null before decoding, so a file that fails is tried and logged once,
    // then stays silent until Close empties the map.
    const auto [entry, isNew] = mixer().decoded.try_emplace(clip.name());
    if (isNew) {
        entry->second = Mix_LoadWAV(sound->file().c_str());
        if (!entry->second)
            Log::Error("@Audio cannot decode {}: {}", sound->file().string(), Mix_GetError());
    }
    return entry->second;
}

void SetVolume(int voice, float volume) {
    // The mixer counts volume in whole steps up to 128, so 0.5 becomes 64; values outside 0 to 1
    // are clamped first.
    if (mixer().open)
        Mix_Volume(voice, RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME));
}

// Muting leaves musicVolume as it is, so unmuting brings the old volume back.
void ApplyMusicVolume() {
    SetVolume(MUSIC_VOICE, mixer().musicMuted ? 0 : mixer().musicVolume);
}

} // namespace

AudioClip::Ref AudioClip::Load(std::string_view name) {
    // Only clips that were found are remembered; a missing name is searched for again on each
    // call.
    if (const auto known = mixer().clips.find(name); known != mixer().clips.end())
        return known->second;
    const auto file = Resources::Find(name, {".wav", ".ogg"});
    if (!file)
        return nullptr;
    return mixer().clips[std::string(name)] = std::make_shared<SoundFile>(name, *file);
}

void Audio::Open() {
    if (mixer().open)
        return;
    if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) != 0)
        return Log::Info("@Audio there is no sound device, so the game runs silent: {}", Mix_GetError());
    mixer().open = true;
    Mix_AllocateChannels(VOICES);
    // Puts voices 1 to 31 in the group. Voice 0 stays out, so neither Play nor StopEffects can cut
    // the music.
    Mix_GroupChannels(MUSIC_VOICE + 1, VOICES - 1, EFFECT_GROUP);
}

void Audio::Close() {
    if (!std::exchange(mixer().open, false))
        return;
    Mix_HaltChannel(ANY_VOICE);
    // The voices are silent by now, and the exchange empties the map, so no freed chunk can be
    // found after the device is opened again.
    for (const auto& [name, chunk] : std::exchange(mixer().decoded, {}))
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::Suspend(bool suspended) {
    if (!mixer().open)
        return;
    (suspended ? Mix_Pause : Mix_Resume)(ANY_VOICE);
    // Resuming all voices would also wake music that PauseMusic had stopped, so it is paused once
    // more.
    if (mixer().musicPaused)
        Mix_Pause(MUSIC_VOICE);
}

void Audio::Play(const AudioClip::Ref& clip, float volume) {
    if (!clip)
        return;
    if (Mix_Chunk* chunk = Decode(*clip)) {
        const int idle = Mix_GroupAvailable(EFFECT_GROUP);
        // With every effect voice busy, the one that has played longest gives way to the new
        // sound.
        const int voice = idle != ANY_VOICE ? idle : Mix_GroupOldest(EFFECT_GROUP);
        if (voice != ANY_VOICE) {
            // Volume belongs to the voice and would otherwise be left over from the effect before.
            SetVolume(voice, volume);
            Mix_PlayChannel(voice, chunk, 0);
        }
    }
    onPlay().Emit(*clip);
}

void Audio::StopEffects() {
    if (mixer().open)
        Mix_HaltGroup(EFFECT_GROUP);
}

void Audio::PlayMusic(const AudioClip::Ref& clip, float volume, bool loop) {
    // Also clears the pause, so new music does not start out held. With a null clip this is all
    // that happens.
    StopMusic();
    if (!clip)
        return;
    mixer().musicVolume = volume;
    ApplyMusicVolume();
    if (Mix_Chunk* chunk = Decode(*clip))
        Mix_PlayChannel(MUSIC_VOICE, chunk, loop ? FOR_EVER : 0);
    onPlay().Emit(*clip);
}

void Audio::StopMusic() {
    mixer().musicPaused = false;
    if (mixer().open)
        Mix_HaltChannel(MUSIC_VOICE);
}

void Audio::PauseMusic(bool paused) {
    mixer().musicPaused = paused;
    if (mixer().open)
        (paused ? Mix_Pause : Mix_Resume)(MUSIC_VOICE);
}

void Audio::MuteMusic(bool muted) {
    mixer().musicMuted = muted;
    ApplyMusicVolume();
}

int Audio::PlayingEffects() {
    int playing = 0;
    for (int voice = MUSIC_VOICE + 1; mixer().open && voice < VOICES; ++voice)
        playing += Mix_Playing(voice);
    return playing;
}

bool Audio::IsMusicPlaying() {
    return mixer().open && Mix_Playing(MUSIC_VOICE);
}

// Built at first use, so a listener can connect before Open.
Signal<const AudioClip&>& Audio::onPlay() {
    static Signal<const AudioClip&> signal;
    return signal;
}

} // namespace mirvel
