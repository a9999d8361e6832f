#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Owner.h"

namespace mirvel {

// A lambda that is deliberately bound to nobody: a follow-up that must still run after its window
// has closed (it captures only values), or a callback that runs before the call it is given to returns.
template <class Function>
struct Detached {
    Function function;
};
template <class Function>
Detached(Function) -> Detached<Function>;

template <class Signature>
class Callback;

// The one callback type. It does nothing (and returns a default value) when empty or once its owner is disposed.
//
//   {this, &Window::OnClose}      equal to any callback of the same owner and method
//   {this, [this] { Close(); }}   equal only to its own copies
//   &Lobby::GoHome                a static function, equal by address
//   Detached{[stage] { ... }}     no owner
//
// The target takes either all of the arguments or none.
template <class R, class... Args>
class Callback<R(Args...)> {
    template <class Function>
    static constexpr bool ACCEPTS = std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&>;

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(T* owner, Method method)
        : _owner(owner), _life(owner->life()) {
        Identify(method);
        if constexpr (std::is_invocable_v<Method, T*, Args...>)
            Bind([owner, method](Args... args) { return (owner->*method)(std::forward<Args>(args)...); });
        else
            Bind([owner, method] { return (owner->*method)(); });
    }

    template <class Function>
    requires(!std::is_member_function_pointer_v<Function> && ACCEPTS<Function>)
        Callback(const Owner* owner, Function function)
        : _owner(owner), _life(owner->life()) {
        Bind(std::move(function));
    }

    // Static functions and lambdas that capture nothing need no owner.
    template <class Function>
    requires((std::is_pointer_v<Function> || std::is_empty_v<Function>)&&ACCEPTS<Function>)
        Callback(Function function) {
        if constexpr (std::is_pointer_v<Function>)
            Identify(function);
        Bind(function);
    }

    template <class Function>
    requires ACCEPTS<Function> Callback(Detached<Function> detached) { Bind(std::move(detached.function)); }

    R operator()(Args... args) const {
        if (!*this)
            return R();
        const auto target = _target; // The target may overwrite this very callback.
        return (*target)(std::forward<Args>(args)...);
    }

    // True when a call would reach a target.
    explicit operator bool() const { return _target && (!_life || *_life); }

    const Owner* owner() const { return _owner; }

    bool operator==(const Callback& other) const {
        if (_identity == Identity{})
            return _target == other._target;
        return _identity == other._identity && _life == other._life;
    }

private:
    using Identity = std::array<char, 2 * sizeof(void*)>;

    template <class Pointer>
    void Identify(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof(Identity));
        std::memcpy(_identity.data(), &pointer, sizeof pointer);
    }

    template <class Function>
    void Bind(Function function) {
        using Target = std::function<R(Args...)>;
        if constexpr (std::is_invocable_v<Function&, Args...>)
            _target = std::make_shared<Target>(std::move(function));
        else
            _target =
                std::make_shared<Target>([function = std::move(function)](Args...) mutable { return function(); });
    }

    std::shared_ptr<std::function<R(Args...)>> _target;
    const Owner* _owner = nullptr;
    Owner::Life _life;
    Identity _identity{};
};

using Action = Callback<void()>;

} // namespace mirvel
