/*
 * Plays a timeline of tracks on one component. A linear tween acts as the clock: it hands its
 * seconds to Seek, which works out how far each track has come and lets Run write the values. Play
 * prepares the state and starts a pass, and EndPass either starts the next pass or runs the
 * completion. _progress runs parallel to _tracks and is sized in Play, so both must keep the same
 * length while a play lasts. Hooks may play or stop the same transition from inside Seek, and the
 * counter _pass is how the interrupted loop notices.
 */
#include "ui/toolkit/motion/Transition.h"

#include "engine/core/Log.h"
#include "ui/toolkit/core/Component.h"
#include "ui/toolkit/root/UIConfig.h"

namespace mirvel {
namespace {

constexpr float TOLERANCE_SECONDS = 1e-4f;

} // namespace

Transition::Transition(Component& owner, std::string name) : _owner(owner), _name(std::move(name)) {}

void Transition::AddTrack(Track track) {
    // Keeps the tracks sorted by start, with equal starts in the order they were added.
    // ApplyOpeningSettings relies on this order.
    _tracks.insert(std::ranges::upper_bound(_tracks, track.at, {}, &Track::at), std::move(track));
}

float Transition::duration() const {
    float end = 0;
    // The last track to start need not be the last to end: one at 0 lasting 2 seconds outlasts one
    // at 1 lasting 0.5. Without tracks the result is 0.
    for (const Track& track : _tracks)
        end = std::max(end, track.at + track.seconds);
    return end;
}

void Transition::Play(const PlayOptions& options, Action onComplete) {
    Stop();
    if (_owner.IsDisposed())
        return;
    _options = options;
    _onComplete = std::move(onComplete);
    // Forgets the starting values of the previous play, so tracks with empty keys read the element
    // afresh. Later passes of this play keep them, since BeginPass resets only the done flags.
    _progress.assign(_tracks.size(), {});
    BeginPass(options.delay);
}

void Transition::Stop() {
    if (!playing())
        return;
    Halt();
    // Ends a Seek loop further up the stack when a hook called Stop. The Seek below takes the new
    // number and so runs through; in a reverse play it lands on the first keys.
    ++_pass;
    Seek(duration(), Effects::Skip);
}

void Transition::BeginPass(float delay) {
    ++_pass;
    for (Progress& progress : _progress)
        progress.done = false;
    const float length = duration();
    // Values stay in the timeline's own seconds and only the tween's length is scaled. A timeline
    // of 2 seconds at timeScale 2 still counts from 0 to 2, but in one second. The delay is not
    // scaled.
    _clock = Tween::Value(&_owner, 0.0f, length, {.seconds = length / timeScale, .ease = Ease::Linear, .delay = delay},
                          [this](float seconds) { Seek(seconds, Effects::Run); })
                 .OnComplete({&_owner, [this] { EndPass(); }});
    ShowFirstKeys();
    if (delay == 0 && !_options.reverse)
        ApplyOpeningSettings();
}

// A play that begins late in a frame must not be drawn once as it was before.
void Transition::ApplyOpeningSettings() {
    // Sorting lets the loop stop at the first track that starts later than 0.
    for (size_t index = 0; index < _tracks.size() && _tracks[index].at == 0; ++index) {
        if (!_tracks[index].settings.empty()) {
            // Set before Run so that Seek passes over this track and does not apply its settings a
            // second time.
            _progress[index].done = true;
            Run(index, 1, Effects::Skip);
        }
    }
}

void Transition::EndPass() {
    if (_options.times > 0)
        --_options.times;
    // With times at 3, the count drops to 2 and 1, each starting another pass, and at 0 the play
    // completes. A negative count is not lowered and so repeats until stopped. The completion is
    // taken out of its member before it runs, so a Play called from it can store a new one.
    if (_options.times != 0)
        BeginPass(0);
    else
        std::exchange(_onComplete, {})();
}

// Without this, what is to fade in later would show until its turn comes.
void Transition::ShowFirstKeys() {
    std::vector<std::pair<Element*, AnimatedProperty>> shown;
    for (size_t step = 0; step < _tracks.size(); ++step) {
        // Walks in playing order, so the first track met for a target and property decides what is
        // shown. With alpha tracks at 0 and 2, only the first one counts.
        const Track& track = _tracks[_options.reverse ? _tracks.size() - 1 - step : step];
        if (!track.target || !track.property)
            continue;
        const std::pair subject(track.target.get(), *track.property);
        if (std::ranges::count(shown, subject) > 0)
            continue;
        // Noted even if the key turns out empty: a track that starts from the current value also
        // keeps later tracks from changing it early.
        shown.push_back(subject);
        if (const auto& key = _options.reverse ? track.keys.back() : track.keys.front())
            WriteAnimated(*track.target, *track.property, *key, *key, 1);
    }
}

void Transition::Seek(float seconds, Effects effects) {
    // A hook run below may call Play or Stop, which reuse _progress. The changed number then ends
    // this loop before it touches the new state.
    const int pass = _pass;
    const float length = duration();
    for (size_t step = 0; step < _tracks.size() && pass == _pass && !_owner.IsDisposed(); ++step) {
        const size_t index = _options.reverse ? _tracks.size() - 1 - step : step;
        const Track& track = _tracks[index];
        // In reverse a track starts where its end lies when seen from the timeline's end. With a
        // length of 3, a track at 0.5 lasting 1 second starts at 1.5.
        const float elapsed = seconds - (_options.reverse ? length - track.at - track.seconds : track.at);
        if (_progress[index].done || elapsed < -TOLERANCE_SECONDS)
            continue;
        // Must precede Run, which fires sound and hook only for a finished track. It also keeps a
        // track of zero length from reaching the division below, since such a track is done as
        // soon as it starts.
        _progress[index].done = elapsed >= track.seconds - TOLERANCE_SECONDS;
        const float progress = _progress[index].done ? 1 : Clamp01(elapsed / track.seconds);
        Run(index, _options.reverse ? 1 - progress : progress, effects);
    }
}

void Transition::Run(size_t index, float progress, Effects effects) {
    const Track& track = _tracks[index];
    if (track.target && track.property) {
        std::optional<AnimatedValue>& start = _progress[index].start;
        // Read when the track first runs, not when the play begins, so earlier tracks may have
        // changed the value by then.
        if (!start)
            start = ReadAnimated(*track.target, *track.property);
        // Needs at least two keys. Three keys make two legs: progress 0.75 gives 1.5, which is leg
        // 1 at half its way, and each leg is eased by itself. At progress 1 the leg would be 2, so
        // it is held at 1 with a full fraction.
        const int legs = static_cast<int>(track.keys.size()) - 1;
        const int leg = std::min(static_cast<int>(progress * legs), legs - 1);
        WriteAnimated(*track.target, *track.property, track.keys[leg].value_or(*start),
                      track.keys[leg + 1].value_or(*start), Eased(track.ease, progress * legs - leg));
    }
    for (const Property& setting : track.settings) {
        if (track.target && !track.target->SetProperty(setting.name, {setting.value}))
            Log::Error("@Transition {} sets the unknown property {}", _name, setting.name);
    }
    // A vanished target stops the writes above, but not the sound and the hook.
    if (effects == Effects::Skip || !_progress[index].done)
        return;
    if (!track.sound.empty() && UIConfig::soundEnabled)
        Audio::Play(AudioClip::Load(track.sound));
    // Comes last because the hook may restart or stop this transition and so change the progress
    // this method works on.
    track.hook();
}

// The pointers lead into _tracks and hold only until the next AddTrack.
std::vector<Transition::Track*> Transition::Labelled(std::string_view label) {
    std::vector<Track*> tracks;
    for (Track& track : _tracks) {
        if (track.label == label)
            tracks.push_back(&track);
    }
    if (tracks.empty())
        Log::Error("@Transition {} has no label {}", _name, label);
    return tracks;
}

void Transition::SetHook(std::string_view label, Action hook) {
    // Where several tracks share the label, only the earliest gets the hook, so it does not run
    // once for each of them.
    if (const std::vector<Track*> tracks = Labelled(label); !tracks.empty())
        tracks.front()->hook = std::move(hook);
}

void Transition::SetStartValue(std::string_view label, Vec2 value) {
    for (Track* track : Labelled(label)) {
        if (track->property)
            track->keys.front() = AnimatedValue{value};
    }
}

// Replaces the last key and leaves those between. Run reads the keys on each step, so a running
// track takes up the new value.
void Transition::SetEndValue(std::string_view label, Vec2 value) {
    for (Track* track : Labelled(label)) {
        if (track->property)
            track->keys.back() = AnimatedValue{value};
    }
}

void Transition::ClearHooks() {
    for (Track& track : _tracks)
        track.hook = {};
}

} // namespace mirvel
