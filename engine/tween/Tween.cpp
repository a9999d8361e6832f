/*
 * Plays timed changes from a shared list that the engine's late update advances. The list owns the
 * tweens while handles hold weak references, so a call on a tween that is gone does nothing.
 * AdvanceTo receives an absolute time, turns it into a loop and a place within that loop, then
 * shows it. A sequence is a tween with steps: a tween added to it leaves the list, and the
 * sequence owns and drives it from then on.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"

namespace mirvel {
namespace {

// Six frames of 1/60 s must finish a tween of 0.1 s in spite of rounding.
constexpr double TOLERANCE_SECONDS = 1e-4;

} // namespace

// A plain tween has `apply`; a sequence has steps.
struct Tween::State {
    struct Step {
        float start;
        std::shared_ptr<State> tween;
    };
    enum class Calls { Run, Skip };

    bool IsOver() const { return killed || finished || (life && !*life); }
    // The delay counts once, and an endless tween counts as one loop: 0.5 s of delay and 3 loops
    // of 1 s make 3.5 s.
    float TotalSeconds() const { return options.delay + options.seconds * std::max(options.loops, 1); }

    void AdvanceTo(double time, Calls calls) {
        const double played = time - options.delay;
        if (IsOver() || played < -TOLERANCE_SECONDS)
            return;
        // Emptied before it is called, so it runs once, after the delay, and looping does not
        // repeat it.
        if (const auto start = std::exchange(begin, {}))
            start();
        const double length = options.seconds;
        const bool last = options.loops > 0 && played >= length * options.loops - TOLERANCE_SECONDS;
        // With 3 loops of 1 s, 2.4 s is loop 2 at 0.4 s; at 3 s the last loop, 2, is shown at its
        // full length. An endless tween of zero length stays in its loop, which avoids a division
        // by zero.
        const int reached = last ? options.loops - 1 : length > 0 ? static_cast<int>(played / length) : loop;
        if (reached > loop) {
            // The old loop's steps are played to their end before the rewind, so a long frame does
            // not lose their callbacks.
            PlaySteps(length, calls);
            RewindSteps();
            loop = reached;
        }
        Show(last ? length : played - loop * length, calls);
        if (last && !IsOver()) {
            // Set before the callback, so that onComplete finds the tween over and a Complete
            // inside it does nothing.
            finished = true;
            if (calls == Calls::Run)
                onComplete();
        }
    }

    void Show(double seconds, Calls calls) {
        PlaySteps(seconds, calls);
        if (apply && !IsOver()) {
            const auto t = static_cast<float>(options.seconds > 0 ? seconds / options.seconds : 1);
            // An odd yoyo loop runs the curve backwards: t = 0.25 is eased as 0.75.
            apply(Eased(options.ease, options.yoyo && loop % 2 == 1 ? 1 - t : t));
        }
        if (!IsOver())
            onUpdate();
    }

    void PlaySteps(double seconds, Calls calls) {
        // Counted by index because a callback may insert steps and move the vector's storage. A
        // step whose start lies ahead gets a negative time and stays untouched.
        for (size_t i = 0; i < steps.size() && !IsOver(); ++i)
            steps[i].tween->AdvanceTo(seconds - steps[i].start, calls);
    }

    void RewindSteps() {
        for (const Step& step : steps) {
            step.tween->finished = false;
            step.tween->loop = 0;
            step.tween->RewindSteps();
        }
    }

    const Owner* owner = nullptr;
    Owner::Life life;
    TweenOptions options;
    std::function<void()> begin;
    std::function<void(float)> apply;
    std::vector<Step> steps;
    Action onUpdate;
    Action onComplete;
    double elapsed = 0;
    int loop = 0;
    bool killed = false;
    bool finished = false;
    bool nested = false;
};

namespace {

using State = Tween::State;

void AdvanceAll();

std::vector<std::shared_ptr<State>>& Running() {
    static std::vector<std::shared_ptr<State>> running = [] {
        Engine::onLateUpdate().Add(&AdvanceAll);
        Engine::onShutdown().Add([] { Running().clear(); });
        return std::vector<std::shared_ptr<State>>();
    }();
    return running;
}

void AdvanceAll() {
    // A copy is walked because callbacks may start tweens and so change the list; those wait for
    // the next frame.
    for (const auto& tween : std::vector(Running())) {
        if (tween->nested)
            continue;
        tween->elapsed += tween->options.unscaled ? Time::unscaledDelta() : Time::delta();
        if (!Guarded([&] { tween->AdvanceTo(tween->elapsed, State::Calls::Run); }))
            tween->killed = true;
    }
    std::erase_if(Running(), [](const auto& tween) { return tween->nested || tween->IsOver(); });
}

std::shared_ptr<State> Start(const Owner* owner, const TweenOptions& options) {
    auto tween = std::make_shared<State>();
    tween->owner = owner;
    tween->life = owner ? owner->life() : nullptr;
    tween->options = options;
    return Running().emplace_back(std::move(tween));
}

} // namespace

Tween Tween::Progress(const Owner* owner, const TweenOptions& options, std::function<void(float)> apply,
                      std::function<void()> begin) {
    const auto tween = Start(owner, options);
    tween->apply = std::move(apply);
    tween->begin = std::move(begin);
    return Tween(tween);
}

Tween Tween::After(float seconds, Action action) {
    const Owner* owner = action ? action.owner() : nullptr;
    return Tween(Start(owner, {.seconds = seconds})).OnComplete(std::move(action));
}

void Tween::KillAll(const Owner* owner) {
    for (const auto& tween : Running()) {
        // The tween is marked here and removed later by AdvanceAll, so the list keeps its shape
        // during this loop. A null owner matches the tweens without one.
        if (tween->owner == owner)
            tween->killed = true;
    }
}

void Tween::CompleteAll(const Owner* owner) {
    for (const auto& tween : std::vector(Running())) {
        if (tween->owner == owner && !tween->nested)
            Tween(tween).Complete();
    }
}

Tween Tween::OnUpdate(Action action) const {
    if (const auto tween = _state.lock())
        tween->onUpdate = std::move(action);
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    if (const auto tween = _state.lock())
        tween->onComplete = std::move(action);
    return *this;
}

bool Tween::IsPlaying() const {
    const auto tween = _state.lock();
    return tween && !tween->IsOver();
}

void Tween::Kill() const {
    if (const auto tween = _state.lock())
        tween->killed = true;
}

void Tween::Complete() const {
    const auto tween = _state.lock();
    if (!tween || tween->IsOver())
        return;
    // An endless tween gets an end at its current loop: in loop 2 it becomes a tween of 3 loops.
    if (tween->options.loops <= 0)
        tween->options.loops = tween->loop + 1;
    // Skip silences the onComplete of the steps too; the tween's own is called below, unless a
    // callback killed it on the way.
    tween->AdvanceTo(tween->TotalSeconds(), State::Calls::Skip);
    if (tween->finished)
        tween->onComplete();
}

Sequence::Sequence(const Owner* owner, const TweenOptions& options)
    : Tween(Start(owner, {.delay = options.delay, .loops = options.loops, .unscaled = options.unscaled})) {}

Sequence& Sequence::Append(const Tween& tween) {
    const auto sequence = _state.lock();
    return Insert(sequence ? sequence->options.seconds : 0, tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    const auto sequence = _state.lock();
    return Insert(sequence && !sequence->steps.empty() ? sequence->steps.back().start : 0, tween);
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    const auto sequence = _state.lock();
    const auto step = tween._state.lock();
    if (sequence && step) {
        step->nested = true;
        sequence->steps.push_back({atSeconds, step});
        // A sequence of 3 s that gets a 2.5 s step at 1 s grows to 3.5 s; a shorter step leaves
        // its length alone.
        sequence->options.seconds = std::max(sequence->options.seconds, atSeconds + step->TotalSeconds());
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    return Append(After(seconds, {}));
}

Sequence& Sequence::AppendCallback(Action action) {
    // Takes no time, so the next Append starts at the same moment.
    return Append(After(0, std::move(action)));
}

} // namespace mirvel
