#pragma once

#include <string>
#include <vector>

#include "ui/toolkit/core/Element.h"
#include "ui/toolkit/motion/AnimatedProperty.h"

namespace mirvel {

struct PlayOptions {
    int times = 1; // Or ENDLESS.
    float delay = 0;
    bool reverse = false;
};

// A timeline from a package that animates the component which owns it. It plays whether or not that is shown.
class Transition {
public:
    // One entry of the timeline: a property running through its keys, or something that happens at one moment.
    struct Track {
        std::string label;
        Weak<Element> target;
        float at = 0;
        float seconds = 0;
        Ease ease = Ease::QuadOut;
        std::optional<AnimatedProperty> property;
        std::vector<std::optional<AnimatedValue>> keys; // Evenly spaced; an empty key is the value it starts with.
        std::vector<Property> settings;
        std::string sound;
        Action hook;
    };

    Transition(Component& owner, std::string name);

    const std::string& name() const { return _name; }
    float duration() const;
    bool playing() const { return _clock.IsPlaying(); }

    // A play that is still running is stopped first.
    void Play(Action onComplete = {}) { Play(PlayOptions(), std::move(onComplete)); }
    void Play(const PlayOptions& options, Action onComplete = {});
    void PlayEndlessly() { Play(PlayOptions{.times = ENDLESS}); }
    void PlayReverse(Action onComplete = {}) { Play(PlayOptions{.reverse = true}, std::move(onComplete)); }
    // Jumps to the end values; neither hooks nor the completion run.
    void Stop();
    // Stays where it is.
    void Halt() { _clock.Kill(); }

    // These address the tracks that carry the label; an unknown one is logged. A hook runs when its track ends.
    void SetHook(std::string_view label, Action hook);
    void SetStartValue(std::string_view label, Vec2 value);
    void SetEndValue(std::string_view label, Vec2 value);
    void ClearHooks();

    float timeScale = 1;
    std::optional<PlayOptions> autoPlay; // Played whenever the component comes on stage.

    void AddTrack(Track track);

private:
    enum class Effects { Run, Skip };
    struct Progress {
        std::optional<AnimatedValue> start;
        bool done = false;
    };

    void BeginPass(float delay);
    void EndPass();
    void ShowFirstKeys();
    void ApplyOpeningSettings();
    void Seek(float seconds, Effects effects);
    void Run(size_t index, float progress, Effects effects);
    std::vector<Track*> Labelled(std::string_view label);

    Component& _owner;
    std::string _name;
    std::vector<Track> _tracks; // By starting time.
    std::vector<Progress> _progress;
    PlayOptions _options;
    Action _onComplete;
    Tween _clock;
    int _pass = 0; // Tells a hook's new play from the one that ran the hook.
};

} // namespace mirvel
