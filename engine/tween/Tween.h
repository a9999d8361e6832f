#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace mirvel {

inline constexpr int ENDLESS = -1;

struct TweenOptions {
    float seconds = 0;
    Ease ease = Ease::QuadOut;
    float delay = 0;
    int loops = 1;         // Or ENDLESS.
    bool yoyo = false;     // Every second loop runs backwards.
    bool unscaled = false; // Ignores Time::scale.
};

// A handle on a running animation; the default one names none. A tween starts by itself, advances once a frame
// and stops for good when its owner, which may be null, is disposed. Dropping the handle leaves it running.
//
//   Tween::Value(this, 0, coins, {.seconds = 0.5f}, [this](int shown) { Show(shown); }).OnComplete({this, &Bar::Done});
class Tween {
public:
    Tween() = default;

    // Reports the eased progress from 0 to 1. `begin` runs once, when the delay is over.
    static Tween Progress(const Owner* owner, const TweenOptions& options, std::function<void(float)> apply,
                          std::function<void()> begin = {});

    // T is float, int, Vec2, Vec3 or Color. The last update always carries exactly `to`.
    template <class T, class Set>
    static Tween Value(const Owner* owner, T from, std::type_identity_t<T> to, const TweenOptions& options, Set set) {
        return Progress(owner, options, [=](float t) { set(Between(from, to, t)); });
    }

    // Starts from whatever `get` gives when the tween begins.
    template <class T, class Get, class Set>
    static Tween To(const Owner* owner, Get get, T to, const TweenOptions& options, Set set) {
        const auto from = std::make_shared<T>();
        return Progress(
            owner, options, [=](float t) { set(Between(*from, to, t)); }, [=] { *from = get(); });
    }

    static Tween After(float seconds, Action action);

    // Ends every tween of an owner.
    static void KillAll(const Owner* owner);
    static void CompleteAll(const Owner* owner);

    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    bool IsPlaying() const;
    // Stops where it is, without the completion.
    void Kill() const;
    // Runs the last update and the completion now. An endless one ends with its current loop;
    // a sequence skips the callbacks of its remaining steps.
    void Complete() const;

    struct State;

protected:
    friend class Sequence;
    explicit Tween(std::shared_ptr<State> state) : _state(std::move(state)) {}

    std::weak_ptr<State> _state;

private:
    template <class T>
    static T Between(const T& from, const T& to, float t) {
        if constexpr (std::is_integral_v<T>)
            return t == 1 ? to : from + static_cast<T>((static_cast<double>(to) - from) * t);
        else
            return t == 1 ? to : Lerp(from, to, t);
    }
};

// Tweens, pauses and calls on one timeline. It takes over the tweens it is given; build it within one frame.
//
//   Sequence(this, {.loops = ENDLESS}).Append(hand->TweenMove(end, {.seconds = 1})).AppendInterval(0.5f);
class Sequence : public Tween {
public:
    Sequence() = default;
    // Of the options only delay, loops and unscaled apply.
    explicit Sequence(const Owner* owner, const TweenOptions& options = {});

    Sequence& Append(const Tween& tween);
    // Starts together with the step before.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Action action);
};

} // namespace mirvel
