/*
 * Lets a function return either its value or a Failure that says why there is none. Both convert
 * implicitly to Result, so a plain return serves for each. Callers test the Result as a bool
 * before reading the value or the error.
 */
#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <variant>

#include "engine/core/Enum.h"

namespace mirvel {

// Why something was refused, in words fit for the log.
struct Failure {
    std::string message;
};

template <class... Args>
Failure Fail(fmt::format_string<Args...> pattern, Args&&... args) {
    return {fmt::format(pattern, std::forward<Args>(args)...)};
}

// A value, or the reason there is none.
template <class T = void>
class [[nodiscard]] Result {
public:
    Result(T value) : _state(std::move(value)) {}
    Result(Failure failure) : _state(std::move(failure)) {}

    explicit operator bool() const { return _state.index() == 0; }
    // Throws std::bad_variant_access when a Failure is held.
    T& operator*() { return std::get<0>(_state); }
    const T& operator*() const { return std::get<0>(_state); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }
    const Failure& failure() const { return std::get<1>(_state); }
    const std::string& error() const { return failure().message; }

private:
    std::variant<T, Failure> _state;
};

// Success (`return {};`), or the reason for failing.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : _failure(std::move(failure)) {}

    // True means success, so an empty optional is the good case.
    explicit operator bool() const { return !_failure; }
    // Throws std::bad_optional_access on success, as there is no failure to read.
    const Failure& failure() const { return _failure.value(); }
    const std::string& error() const { return failure().message; }

private:
    std::optional<Failure> _failure;
};

} // namespace mirvel
